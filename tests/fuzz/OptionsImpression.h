#pragma once
// The print options' bags, for their fuzz target and its seeds: the nodes where the report,
// its first printable and the targets keep their options, and a bag written by their writers.
#include <string_view>

#include "print/framework/ImpressionOptions.h"
#include "print/framework/OptionsGrille.h"
#include "print/framework/OptionsImpressionCommun.h"
#include "print/timetables/OptionsGrilleProgramme.h"

namespace fuzz {

inline constexpr std::string_view NoeudsOptionsImpression[] = {"OptionsRapport", "Imprimable1.OptionsImprimable",
                                                             "OptionsCibleImprimante", "OptionsCiblePDF",
                                                             "OptionsCibleMailImprimante"};
// Where a grid printable keeps its options.
inline constexpr std::string_view NoeudOptionsGrille = "Imprimable2.OptionsImprimable";
// Where a printed timetable keeps its grid options.
inline constexpr std::string_view NoeudOptionsGrilleProgramme = "Imprimable3.OptionsImprimable";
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
  auto communes = CreerPossede<TOptionsImpressionCommun>(std::string(DossierPDFEssai));
  if (change) {
    for (int i = 0; i < 12; ++i) communes->DestinatairesAutres->Ajouter("Nom", "n" + std::to_string(i) + "@e.fr");
    communes->RepertoirePDF = "/home/secretariat/PDF", communes->PublipostageAvecEtiquettes = true;
  }
  communes->EcrireProprietes(*noeud(NoeudOptionsCommunes));
  return sac;
}

}  // namespace fuzz
