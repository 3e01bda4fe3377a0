#include "exchange/windows/ExportsKludaMenu.h"

#include <exception>
#include <filesystem>
#include <memory>

#include "exchange/columns/ExportKluda.h"
#include "exchange/windows/FicheExportKludaActualise.h"
#include "kernel/Traduire.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "ui/kit/windows/DialoguesFichiers.h"

namespace brevanor {

bool ExporterVersKLUDAParMenu(TContexteApplication& contexte, TNetBase* base, int genre,
                              const TChoixFichierKluda& choisir) {
  if (base == nullptr || genre < 0 || genre > 2) return false;
  const auto message = [&](const std::string& texte) { (void)AfficherMessageDonnees(&contexte, texte); };
  if (std::string refus; ExportKludaRefuse(base, refus)) {
    message(refus);
    return false;
  }
  const std::uint32_t periode = DomaineAffiche(contexte, base->GetNumero()).PeriodeCourante;
  if (genre == 0 && TPeriode::Nombre(base) > 1)
    message(TraduireOuCle("FicExporExportCoursSurPeriode") + " " + TPeriode::GetNom(base, periode));
  std::unique_ptr<TExportationEnColonnes> exportation;
  if (genre == 0) exportation = std::make_unique<TExportEnColonnesKLUDA>(base);
  if (genre == 1) exportation = std::make_unique<TExportEnColonnesKLUDAActualise>(base);
  if (genre == 2) exportation = std::make_unique<TExportEnColonnesKLUDAElevesAppartenance>(base);
  std::string nom;
  exportation->NomFichierParDefaut(nom);
  std::string fichier = (std::filesystem::path(base->GetChemin()).parent_path() / nom).string();
  if (genre == 1) {
    TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::AnneeEntiere();
    const bool choisi = choisir ? choisir(fichier) : TFicheExportKludaActualise::Executer(contexte, semaines, fichier);
    if (!choisi) return false;
    static_cast<TExportEnColonnesKLUDAActualise*>(exportation.get())->SemainesChoisies = semaines;
  } else {
    const std::string dossier = std::filesystem::path(fichier).parent_path().string();
    const bool choisi =
        choisir ? choisir(fichier)
                : ChoisirFichierAEnregistrer(fichier, TraduireOuCle("FicExportationFichiersTexte"), "TXT", dossier,
                                             TraduireOuCle("FicExportationBtnExporter"), {},
                                             ofOverwritePrompt);
    if (!choisi) return false;
  }
  try {
    const bool ecrit = ExporterVersFichierKLUDA(base, *exportation, fichier);
    message(TraduireOuCle("FicExporExportTermine"));
    return ecrit;
  } catch (const std::exception& e) {
    message(e.what());
    return false;
  }
}

}  // namespace brevanor
