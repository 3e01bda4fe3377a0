#pragma once
// Shared by the publication tests: a year (or week-by-week) run of teachers' timetables
// through a publication target into a test folder, ready to be executed.
#include <filesystem>
#include <memory>
#include <vector>

#include "model/reference/year/Periodes.h"
#include "print/outputs/CiblePublicationHTML.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/RessourcesGrille.h"

namespace brevanor::essai {

struct TRunPublicationEssai {
  TContexteImpression Impression;
  TPossede<TRapport> Rapport = CreerPossede<TRapportGrilleEmploi>(Impression);
  std::unique_ptr<TNomsPublicationBase> Noms;
  TPossede<TCiblePublicationHTMLEmploi> Cible;
  // The run's resources recorded as published now, as the print dialog records them.
  bool Memoriser() {
    auto& source = dynamic_cast<TRessourcesGrilles&>(TRapportGrilleZOK::GetSourcesGrilles(*Rapport));
    return source.MemoriserImpression(static_cast<std::uint8_t>(1u << Cible->GenrePublication),
                                      std::numeric_limits<double>::infinity());
  }
};

inline std::unique_ptr<TRunPublicationEssai> PublicationProfesseursEssai(TNetBase* base, TContexteApplication& contexte,
                                                                         const std::filesystem::path& dossier,
                                                                         const std::vector<std::uint32_t>& profs,
                                                                         std::uint8_t substitution = 0,
                                                                         std::uint8_t genre = PublicationEmploi) {
  auto run = std::make_unique<TRunPublicationEssai>();
  run->Noms = std::make_unique<TNomsPublicationBase>(base);
  run->Cible = CreerPossede<TCiblePublicationHTMLEmploi>(run->Rapport.get(), genre, TDossierPublication(dossier.string()),
                                                         *run->Noms, TPeripheriqueEcranImp{});
  run->Cible->Construire();
  run->Rapport->SetCible(run->Cible.get(), 4);
  run->Rapport->Options().EnteteDate = false;  // the same grid draws the same picture
  auto source = CreerPossede<TRessourcesGrilles>(base, ProfesseurImp);
  TTableRessourcesImp t;
  for (std::uint32_t p : profs) t.Ajouter(p, ProfesseurImp);
  source->SetRessources(t);
  auto* imprimable = Creer<TImprimableEmploi>(*run->Rapport, std::move(source), ReglagesGrilleEcole(contexte));
  TOptionsImprimableEmploi& o = imprimable->GetOptionsEmploi();
  o.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
  o.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  o.Periode = TPeriode::NumeroAnneeComplete(base);
  o.NbGrillesMaxParPage = 4;  // the target forces one
  o.GrilleAImprimer = 0;
  o.SubstitutionFichiers = substitution;
  if (genre == PublicationSemaine) o.ParSemaine = true, o.Semaines = TypeDomaineHebdomadaire::Intervalle(2, 3);
  TRapportGrilleZOK::AppliquerPolices(*run->Rapport);  // as the dialog's presentation frame does
  run->Rapport->Preparer();
  return run;
}

}  // namespace brevanor::essai
