#pragma once
// The print options' bags, for their fuzz target and its seeds: the nodes where the report,
// its first printable and the targets keep their options, and a bag written by their writers.
#include <string_view>

#include "print/framework/ImpressionOptions.h"
#include "print/framework/OptionsGrille.h"
#include "print/framework/OptionsImpressionCommun.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/framework/RapportListe.h"
#include "print/timetables/GrillesPlanning.h"
#include "print/timetables/OptionsEmploi.h"
#include "print/timetables/OptionsGrilleProgramme.h"

namespace fuzz {

inline constexpr std::string_view NoeudsOptionsImpression[] = {"OptionsRapport", "Imprimable1.OptionsImprimable",
                                                             "OptionsCibleImprimante", "OptionsCiblePDF",
                                                             "OptionsCibleMailImprimante"};
// Where a grid printable keeps its options.
inline constexpr std::string_view NoeudOptionsGrille = "Imprimable2.OptionsImprimable";
// Where a printed timetable keeps its grid options.
inline constexpr std::string_view NoeudOptionsGrilleProgramme = "Imprimable3.OptionsImprimable";
// Where a timetable print keeps its options (those of the council prints, which add theirs).
inline constexpr std::string_view NoeudOptionsEmploi = "Imprimable4.OptionsImprimable";
// Where a planning print keeps its options (a general planning's, with its three renderings).
inline constexpr std::string_view NoeudOptionsPlanning = "Imprimable5.OptionsImprimable";
// The node of the options every print dialog shares, and their default PDF folder here.
inline constexpr std::string_view NoeudOptionsCommunes = "PropsImpressionCommunes";
inline constexpr std::string_view DossierPDFEssai = "/opt/brevanor/PDF";

// Every options object writes into its node; changed gives values other than the defaults.
inline brevanor::TPossede<brevanor::TProprietes> SacOptionsImpression(bool change) {
  using namespace brevanor;
  auto sac = CreerPossede<TProprietes>();
  const auto noeud = [&](std::string_view nom) {
    sac->Ajouter(nom, ValeurPropProprietes(CreerPossede<TProprietes>()));
    return sac->Lire(nom).Proprietes();
  };
  auto rapport = CreerPossede<TOptionsRapport>();
  auto imprimable = CreerPossede<TOptionsImprimable>();
  auto imprimante = CreerPossede<TOptionsCibleImprimante>();
  auto pdf = CreerPossede<TOptionsCiblePDF>();
  auto mail = CreerPossede<TOptionsCibleEmail>();
  if (change) {
    rapport->Orientation = 0, rapport->LignesPied = {"Pied", "Deux"}, rapport->Marges = TMarges(2, 3, 4, 5);
    imprimable->GestionRenvois = 2, imprimable->Police = TPoliceImpression(10, 4, "Times");
    imprimante->FormatPapier = 9, imprimante->NoirEtBlanc = true;
    pdf->RenduImage.Format = 3, pdf->UnDocumentParRessource = true;
    mail->ApercuDansEditeur = true, mail->DocumentImprimable = false;
  }
  rapport->EcrireProprietes(*noeud(NoeudsOptionsImpression[0]));
  imprimable->EcrireProprietes(*noeud(NoeudsOptionsImpression[1]));
  imprimante->EcrireProprietes(*noeud(NoeudsOptionsImpression[2]));
  pdf->EcrireProprietes(*noeud(NoeudsOptionsImpression[3]));
  mail->EcrireProprietes(*noeud(NoeudsOptionsImpression[4]));
  auto grille = CreerPossede<TOptionsImprimableGrille>();
  if (change) grille->RenduGrille->JoursUtiles = {4, 2}, grille->HorairesAffiches = 2, grille->PiedGrilles = "Pied";
  grille->EcrireProprietes(*noeud(NoeudOptionsGrille));
  auto programme = CreerPossede<TOptionsImprimableGrilleZOK>();
  if (change) {
    programme->CouleurCours = impCouleurFondSite, programme->FiltreCours = 0x21, programme->NbTranchesParGrille = 999;
    programme->CommentaireTitre = "Semestre", programme->Rendu().RenduProf = 0x1F;
    for (int i = 0; i < NombreEltsContenuCours; ++i) programme->Rendu().OrdreContenu.SetOrdre(i, (i + 4) % NombreEltsContenuCours);
  }
  programme->EcrireProprietes(*noeud(NoeudOptionsGrilleProgramme));
  auto emploi = CreerPossede<TOptionsImprimableConseils>();
  if (change) {
    emploi->GrilleAImprimer = 1, emploi->NombreGrilleXOption = 2, emploi->NombreGrilleYOption = 8;
    emploi->ContenuTitre = 0x07, emploi->ComplementTitre = 0x0F, emploi->SubstitutionFichiers = 0x03;
    emploi->InfosComplementaires.Infos = InfosComplementairesConnues, emploi->InfosComplementaires.FormatNomEqPed = 0x11;
    emploi->NombreJoursParGrille = 999, emploi->LegendeDate = "Clôtures", emploi->AvecCoursAnnules = true;
  }
  emploi->EcrireProprietes(*noeud(NoeudOptionsEmploi));
  auto planning = CreerPossede<TOptionsImprimablePlanning>(PlanningGeneral);
  if (change) {
    planning->GrilleAImprimer = 1, planning->JoursPlanning = {4, 0, 6}, planning->ContenuTitre = 0x07;
    planning->RenduRessourceTitre = 0x1F, planning->SansEnchainementDesJours = planning->EstPlanningParPeriode = true;
    planning->GetRenduCours(RenduPlanningClasse)->RenduProf = 0x03;
    planning->GetRenduCours(RenduPlanningSalle)->Salle.Actif = false;
  }
  planning->EcrireProprietes(*noeud(NoeudOptionsPlanning));
  auto communes = CreerPossede<TOptionsImpressionCommun>(std::string(DossierPDFEssai));
  if (change) {
    for (int i = 0; i < 12; ++i) communes->DestinatairesAutres->Ajouter("Nom", "n" + std::to_string(i) + "@e.fr");
    communes->RepertoirePDF = "/home/secretariat/PDF", communes->PublipostageAvecEtiquettes = true;
  }
  communes->EcrireProprietes(*noeud(NoeudOptionsCommunes));
  return sac;
}

// ---- A list report: its panel's choices and its targets' options.

// Targets laid out on a page of 1,000 pixels with a measure of one unit a character; the
// printer's options at 1, the PDF's at 3.
class TCibleRapportListeFuzz : public brevanor::TCibleRapport {
 public:
  TCibleRapportListeFuzz(brevanor::TRapport* rapport, bool imprimante) : TCibleRapport(rapport), Imprimante(imprimante) {}
  bool Imprimante;
  brevanor::TPossede<brevanor::TOptionsCible> CreerOptions() override {
    if (Imprimante) return brevanor::CreerPossede<brevanor::TOptionsCibleImprimante>();
    return brevanor::CreerPossede<brevanor::TOptionsCiblePDF>();
  }
  brevanor::TTailleImp GetTaillePage() override {
    Rapport->Zone = {1000, 1000};
    return {1000, 1000};
  }
  void RestaurerParametres() override {}
  brevanor::TTailleImp GetZoneImprimable() override { return {1000, 1000}; }
  brevanor::TPossede<brevanor::TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    return brevanor::CreerPossede<brevanor::TConvertisseurUnitesImp>(254, 254);
  }
  brevanor::TPossede<brevanor::TPageEnregistree> CreerPage() override {
    struct TMesure : brevanor::IMesureTexte {
      std::int32_t Largeur(const brevanor::TPoliceImp&, std::string_view t) const override {
        return static_cast<std::int32_t>(t.size());
      }
      std::int32_t Hauteur(const brevanor::TPoliceImp&, std::string_view) const override { return 10; }
    };
    static const TMesure mesure;
    return brevanor::CreerPossede<brevanor::TPageEnregistree>(mesure, 1000, 1000);
  }
  bool LireParametres() override { return false; }
  void EcrireParametres() override {}
  bool Executer() override { return false; }
};

class TServicesRapportListeFuzz : public brevanor::IServicesRapportListe {
 public:
  brevanor::TPossede<brevanor::TCibleRapport> CreerCibleImprimante(brevanor::TRapport& r) override {
    return brevanor::CreerPossede<TCibleRapportListeFuzz>(&r, true);
  }
  brevanor::TPossede<brevanor::TCibleRapport> CreerCiblePDF(brevanor::TRapport& r) override {
    return brevanor::CreerPossede<TCibleRapportListeFuzz>(&r, false);
  }
  brevanor::IProgressionImpression* OuvrirPatience(const std::string&, std::uint32_t) override { return nullptr; }
  void FermerPatience() override {}
  bool Apercu(brevanor::TRapport&, std::uint8_t, const std::function<bool()>&) override { return false; }
};

class TImprimableListeFuzz : public brevanor::TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;
  void DefinirColonnes() override {}
  void AllerALigne(std::int32_t) override {}
};

// A list report bound to its panel, with its column list printable.
struct TRapportListeFuzz {
  brevanor::TContexteImpression Contexte;
  TServicesRapportListeFuzz Services;
  brevanor::TPanneauReglagesImpression Panneau;
  brevanor::TPossede<brevanor::TRapportOldListeZOK> Rapport;
  TRapportListeFuzz() {
    using namespace brevanor;
    Rapport = CreerPossede<TRapportOldListeZOK>(Contexte, TTextesEnTeteRapport{}, Services);
    (void)Creer<TImprimableListeFuzz>(*Rapport);
    Rapport->AssocierImprimanteListe(Panneau);
  }
};

// What a list report writes with the PDF target and the extraction chosen.
inline brevanor::TPossede<brevanor::TProprietes> SacRapportListe() {
  using namespace brevanor;
  TRapportListeFuzz r;
  r.Panneau.SetChoixDonnees(ChoixImpExtraction);
  r.Panneau.SetCible(CibleImpPDF);
  r.Panneau.OptionsDuPDF()->UnDocumentParRessource = true;
  auto sac = CreerPossede<TProprietes>();
  (void)r.Rapport->EcrireOptions(*sac);
  return sac;
}

}  // namespace fuzz
