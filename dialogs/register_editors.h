// Fills the area model's editor registry with the record editors, once at
// start-up: each record kind's editing requests then open its dialog.
#pragma once

void RegisterEditors();
