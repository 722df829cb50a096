// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's page.
import { startPage } from './app.js';

startPage();
