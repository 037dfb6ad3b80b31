// The CAD import as the reader library asks its host for it: an importer
// set up from the library's request, the dialog run over it, and what the
// dialog made handed back through the library's sink. Qt-free: the
// window's host passes the dialog.
#pragma once

#include <functional>

#include "MainEXE/interchange/cadimport/CadImport.h"
#include "slopereader/Brenik11.h"

namespace cadimport {

// The settings and flags of a request onto an importer (texts from CP932).
void ApplyRequest(const typBrenikCadRequest& r, CadImporter& c);

// The converted lines to the sink: the terrain, the stratum lines, the
// water level, the slip surface with its codes, the original terrain.
void HandOver(const ImportResult& r, const typBrenikCadSink& sink);

// The dialog over the importer: true when closed with OK, the conversion
// then in the result.
using CadDialog = std::function<bool(CadImporter&, ImportResult&)>;

// A host's answer to the request: 1 after OK with the lines handed over, 0
// after Cancel or an error inside the dialog. The bottom elevation goes
// back after every ending.
BrenikLong AnswerRequest(const typBrenikCadRequest& r, const typBrenikCadSink& sink, const CadDialog& dialog);

}  // namespace cadimport
