// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Put at the head of the game's script (quintaro.js) at the link: the browser compiles all its
// functions as the script arrives, not each at its first call (the first key's among them).
//# allFunctionsCalledOnLoad
