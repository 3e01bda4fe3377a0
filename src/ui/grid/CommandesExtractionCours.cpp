#include "ui/grid/CommandesExtractionCours.h"

#include "core/services/Qo.h"
#include "engine/verifier/PausesGrille.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

namespace {

IExtractionCoursGrilles servicesExtractionParDefaut;

// The course index keyed by status, in-domain flag and extraction mark (normal, in the weeks and
// extracted first).
constexpr std::int32_t IndexCoursStatutDomaineExtrait = 3;

// The first course of that index made current; with garderCourant, the current course is kept
// when it is normal, in the weeks and extracted.
void rendrePremierExtraitCourant(TNetBase* base, bool garderCourant) {
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return;
  if (garderCourant) {
    TypeCours c;
    const std::uint32_t courant = TCours::Courant(base);
    if (courant != 0 && TCours::Lire(base, courant, c) && c.StatutCours == SC_EnseignementNormal &&
        c.DansDomaine != 0 && c.EstExtrait != 0)
      return;
  }
  TypeQo::Premier(t->Curseur(), IndexCoursStatutDomaineExtrait);
}

}  // namespace

TCommandesExtractionCours::TCommandesExtractionCours(TContexteGrilles& grilles) : Grilles(grilles) {}

IExtractionCoursGrilles& TCommandesExtractionCours::Services() {
  return Grilles.ExtractionCours != nullptr ? *Grilles.ExtractionCours : servicesExtractionParDefaut;
}

TCadreExtraction TCommandesExtractionCours::Cadre() {
  TCadreExtraction c;
  c.Base = Grilles.Base;
  c.FilsAffiches = Services().FilsAffiches();
  if (Grilles.Base != nullptr && Grilles.Base->Contexte() != nullptr)
    c.Semaines = DomaineAffiche(*Grilles.Base->Contexte(), Grilles.Base->GetNumero()).Domaine;
  return c;
}

void TCommandesExtractionCours::SousPatience(const std::function<void()>& travail) {
  if (Grilles.Base == nullptr) return;
  ExecuterAvecPatience(QString::fromStdString(TraduireOuCle("WinExtraExtractionEnCours")), travail);
}

void TCommandesExtractionCours::AfficherCoursExtraits(bool montrer, bool actualiser) {
  IExtractionCoursGrilles& s = Services();
  if (!montrer) {
    Grilles.GetAffichages().ActualiserListeAffichageCours();
    return;
  }
  std::string affichage = s.AffichageOnglet(GroupeTravailEmploiDuTemps, OngletCours);
  if (const auto p = affichage.find("PLANNING"); p != std::string::npos) affichage.replace(p, 8, "LISTE");
  s.ActiverAffichage(GroupeTravailEmploiDuTemps, OngletCours, affichage, actualiser);
}

void TCommandesExtractionCours::ExtraireCoursCommande(std::uint8_t tag) {
  if (Grilles.Base == nullptr || tag > 3) return;
  IExtractionCoursGrilles& s = Services();
  const TCadreExtraction cadre = Cadre();
  std::vector<std::uint32_t> fiche;
  for (std::int32_t i = 1; i <= Grilles.FicheCours.Cours.GetNombreElements(); ++i)
    fiche.push_back(Grilles.FicheCours.Cours.Element(i));
  auto marquerFiche = [&](std::uint8_t mode) {
    for (std::uint32_t cours : fiche) {
      const std::uint32_t pere = TCours::NumeroPere(cadre.Base, cours);
      if (CoursTraiteDansMode(mode, TCours::GetEstExtrait(cadre.Base, pere) != 0))
        MarquerExtractionCours(cadre.Base, pere, MarqueDuMode(mode), cadre.FilsAffiches);
    }
  };
  switch (tag) {
    case 0:
      EnGardantFiche([&] { SousPatience([&] { ExtraireTousLesCours(cadre.Base, true, cadre.FilsAffiches); }); });
      rendrePremierExtraitCourant(cadre.Base, true);
      break;
    case 1:
      SousPatience([&] {
        ExtraireTousLesCours(cadre.Base, false, cadre.FilsAffiches);
        marquerFiche(ME_Ajout);
      });
      rendrePremierExtraitCourant(cadre.Base, false);
      break;
    case 2:
      SousPatience([&] { marquerFiche(ME_Retrait); });
      s.ViderSelectionCours();
      rendrePremierExtraitCourant(cadre.Base, false);
      Grilles.GetFenetreFicheCours().Rafraichir();
      break;
    case 3:
      SousPatience([&] { marquerFiche(ME_Ajout); });
      Grilles.GetFenetreFicheCours().Rafraichir();
      break;
  }
  Grilles.GetAffichages().ActualiserListeAffichageCours();
}

void TCommandesExtractionCours::ExtraireCoursDesMatieresSelectionnees(std::uint8_t mode) {
  const std::vector<std::uint32_t> matieres = Services().MatieresSelectionnees();
  SousPatience([&] { ExtraireCoursDesMatieres(Cadre(), matieres, mode); });
  AfficherCoursExtraits(true, true);
}

void TCommandesExtractionCours::ExtraireCoursDesRessourcesSelectionnees(std::uint8_t mode) {
  IExtractionCoursGrilles& s = Services();
  std::vector<TGenreRessourceEtNumero> ressources;
  if (Grilles.Base != nullptr && Grilles.Base->Contexte() != nullptr) {
    const bool composantes = s.ComposantesClassesAffichees();
    for (const TGenreRessourceEtNumero& e : s.RessourcesSelectionnees())
      for (const TGenreRessourceEtNumero& r :
           RessourcesDElement(*Grilles.Base->Contexte(), Grilles.Base->GetNumero(), e, composantes))
        ressources.push_back(r);
  }
  SousPatience([&] { ExtraireCoursDesRessources(Cadre(), ressources, mode); });
  AfficherCoursExtraits(true, true);
}

void TCommandesExtractionCours::ExtraireCoursDesServices() {
  IExtractionCoursGrilles& s = Services();
  const std::vector<TLigneServiceExtraction> lignes = s.LignesService();
  const std::vector<std::size_t> selection = s.LignesServiceSelectionnees();
  SousPatience([&] {
    ExtraireCoursDeLEnsemble(Cadre(), CoursDesLignesService(Grilles.Base, lignes, selection, s.EtablissementCourant()));
  });
  s.ViderSelectionCours();
  AfficherCoursExtraits(true, true);
}

void TCommandesExtractionCours::EnleverCoursDesServices() {
  IExtractionCoursGrilles& s = Services();
  const std::vector<TLigneServiceExtraction> lignes = s.LignesService();
  const std::vector<std::size_t> selection = s.LignesServiceSelectionnees();
  SousPatience([&] {
    EnleverCoursDeLEnsemble(Cadre(), CoursDesLignesService(Grilles.Base, lignes, selection, s.EtablissementCourant()));
  });
  s.ViderSelectionCours();
  AfficherCoursExtraits(true, true);
}

void TCommandesExtractionCours::ExtraireCoursSelonIndicateurs(std::uint8_t genre, bool montrer) {
  SousPatience([&] {
    ExtraireCoursSelonTest(Cadre(), TCoursVisites::HorsFils, [&](std::uint32_t cours) {
      return CoursSelonIndicateur(Grilles.Base, Services(), cours, genre);
    });
  });
  AfficherCoursExtraits(montrer, true);
}

bool TCommandesExtractionCours::ReinitialiserAnneeEntiere() {
  if (Grilles.Base == nullptr || Grilles.Base->Contexte() == nullptr) return false;
  TContexteApplication& contexte = *Grilles.Base->Contexte();
  const std::int32_t numero = Grilles.Base->GetNumero();
  ICalendriersAffiches* calendriers = ServicesRemplacement(contexte, numero).Calendriers;
  const std::uint32_t anneeComplete = calendriers != nullptr ? calendriers->PeriodeAnneeComplete() : 1;
  TDomaineAffiche& d = DomaineAffiche(contexte, numero);
  if (d.Domaine == TypeDomaineHebdomadaire::AnneeEntiere() && d.PeriodeCourante == anneeComplete) return false;
  d.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
  d.PeriodeCourante = anneeComplete;
  CalculerDomainesDesCalendriers(contexte, numero);
  RecalculerDansDomaineDesCours(contexte, numero);
  return true;
}

void TCommandesExtractionCours::ExtraireCoursSelonIndicateursMenu(std::uint8_t genre) {
  const bool change = ReinitialiserAnneeEntiere();
  ExtraireCoursSelonIndicateurs(genre, false);
  if (change) ActualiserApresChangementDomaine(*Grilles.Base->Contexte(), Grilles.Base->GetNumero());
}

void TCommandesExtractionCours::ExtraireCoursMEFNonConformes() {
  SousPatience([&] {
    ExtraireCoursSelonTest(Cadre(), TCoursVisites::Normaux,
                           [&](std::uint32_t cours) { return Services().NonConformeMEF(cours); });
  });
  AfficherCoursExtraits(true, true);
}

void TCommandesExtractionCours::ExtraireCoursNonExportablesSTS() {
  IExtractionCoursGrilles& s = Services();
  bool filsActives = false;
  SousPatience([&] {
    TCadreExtraction cadre = Cadre();
    filsActives = brevanor::ExtraireCoursNonExportablesSTS(
        cadre, [&](std::uint32_t cours) { return s.ProblemesExportSTS(cours); });
  });
  if (filsActives) {
    s.AfficherFils(true);
    s.ReactiverAffichageCourant();
  } else {
    Grilles.GetAffichages().ActualiserListeAffichageCours();
  }
}

void TCommandesExtractionCours::ExtraireCoursProblemeSalle() {
  std::uint8_t choix = 0;
  if (!Services().ChoisirProblemesSalle(choix)) return;
  ExtraireCoursProblemeSalle(choix);
}

void TCommandesExtractionCours::ExtraireCoursProblemeSalle(std::uint8_t choix) {
  SousPatience([&] {
    const TCadreExtraction cadre = Cadre();
    ExtraireCoursSelonTest(cadre, TCoursVisites::HorsFils, [&](std::uint32_t cours) {
      return CoursAvecProblemeSalle(cadre, Services(), cours, choix);
    });
  });
  AfficherCoursExtraits(true, true);
}

void TCommandesExtractionCours::ExtraireCoursChevauchantRecreation() {
  if (Grilles.Base == nullptr) return;
  std::uint32_t b[2] = {PlaceSansInterClasse, PlaceSansInterClasse};
  if (Grilles.Base->Contexte() != nullptr) {
    const TPausesGrille pauses = PausesGrille(*Grilles.Base->Contexte(), Grilles.Base->GetNumero());
    for (int h = 0; h < 2; ++h)
      if (pauses.AvecInterClasse[h]) b[h] = pauses.PlaceInterClasse[h];
  }
  const std::uint32_t placesParJour = GrilleDeBase(Grilles.Base).PasParJour;
  SousPatience([&] { brevanor::ExtraireCoursChevauchantRecreation(Cadre(), placesParJour, b[0], b[1]); });
  AfficherCoursExtraits(true, true);
}

void TCommandesExtractionCours::ExtraireCoursMauvaisePlace() {
  SousPatience([&] {
    ExtraireCoursSelonTest(Cadre(), TCoursVisites::NormauxHorsFils, [&](std::uint32_t cours) {
      const std::uint8_t etat = TCours::GetEtat(Grilles.Base, cours);
      const bool place = etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose;
      return place && Services().PlaceNonAutorisee(cours);
    });
  });
  AfficherCoursExtraits(true, true);
}

void TCommandesExtractionCours::EnGardantFiche(const std::function<void()>& travail) {
  TContexteFichesCours* fiches = ContexteFichesCours();
  TTableauIndices copie;
  if (fiches != nullptr) CopierSelectionFicheCours(copie);
  travail();
  if (fiches != nullptr) AfficherCoursDansFiches(copie, fiches->FicheGlobale);
}

void TCommandesExtractionCours::ExtraireEnGardantFiche(TCoursVisites visites,
                                                       const std::function<bool(std::uint32_t)>& test) {
  EnGardantFiche([&] { SousPatience([&] { ExtraireCoursSelonTest(Cadre(), visites, test); }); });
  Grilles.GetAffichages().ActualiserListeAffichageCours();
}

void TCommandesExtractionCours::ExtraireCoursCoEnseignement() {
  ExtraireEnGardantFiche(TCoursVisites::Normaux,
                         [&](std::uint32_t cours) { return TCours::EstCoEnseignement(Grilles.Base, cours); });
}

void TCommandesExtractionCours::ExtraireCoursComplexes() {
  ExtraireEnGardantFiche(TCoursVisites::NormauxHorsFils, [&](std::uint32_t cours) { return Services().Complexe(cours); });
}

void TCommandesExtractionCours::ExtraireCoursAsynchrones() {
  ExtraireEnGardantFiche(TCoursVisites::NormauxHorsFils,
                         [&](std::uint32_t cours) { return Services().Asynchrone(cours); });
}

void TCommandesExtractionCours::ExtraireCoursNonConstantsSurAnnee() {
  const bool change = ReinitialiserAnneeEntiere();
  ExtraireEnGardantFiche(TCoursVisites::NormauxHorsFils,
                         [&](std::uint32_t cours) { return Services().NonConstantSurAnnee(cours); });
  if (change) ActualiserApresChangementDomaine(*Grilles.Base->Contexte(), Grilles.Base->GetNumero());
}

void TCommandesExtractionCours::ExtraireCoursProblemeSite() {
  ExtraireEnGardantFiche(TCoursVisites::NormauxHorsFils,
                         [&](std::uint32_t cours) { return Services().ProblemeSite(cours); });
}

void TCommandesExtractionCours::ExtraireCoursSelonCriteres(const TDialogueExtractionCours& dialogue,
                                                           std::uint8_t mode) {
  EnGardantFiche([&] { SousPatience([&] { brevanor::ExtraireCoursSelonCriteres(Cadre(), dialogue, mode); }); });
  Grilles.GetAffichages().ActualiserListeAffichageCours();
}

}  // namespace brevanor
