// The simulator's page.
import { startPage } from './app.js';

startPage();
