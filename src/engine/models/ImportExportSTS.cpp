#include "engine/models/ImportExportSTS.h"

namespace brevanor {

TImportExport::~TImportExport() = default;

bool ImporterFichierExportSTS(const TCreationImportExport& creer) {
  const std::unique_ptr<TImportExport> moteur = creer();
  if (moteur == nullptr) return false;  // no engine could be made: nothing ran
  return moteur->Executer(SourceImportExportSTS, OperationImportFichierExportSTS);
}

}  // namespace brevanor
