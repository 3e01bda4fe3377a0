/*
 * Prints the timetable modifications of the current display, for the teachers, classes or rooms
 * picked in the panel, or for all courses when the kind is 0. The constructor counts the resources
 * of each data choice and sets the refusal message when there is nothing to print. On first
 * showing, the report, its printable and the panel are made and the saved options read; Executer
 * depends on that printable. Each run then builds a resource table from the choice current at that
 * moment and launches the report.
 */
#include "print/outputs/daily/FicheImpModificationZOK.h"

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ModTitrePage{"FicheImpZOK_ModificationZOK_RS_TitrePageProfesseur",
                                          "Modifications de l'emploi du temps"};
constexpr TChaineDeRessource RS_ModTitreFenetre{"FicheImpZOK_ModificationZOK_RS_TitreFenetreProfesseur",
                                             "Impression des modifications de l'emploi du temps"};

}  // namespace

// Kind 0 also falls to the teachers' list, so callers test for 0 first: it has no data choice.
std::int32_t GenreListeModifications(std::uint8_t genre) {
  switch (genre) {
    case 2: return ChoixListeImpClasses;
    case 3: return ChoixListeImpSalles;
    default: return ChoixListeImpProfesseurs;
  }
}

TFicheImpModificationZOK::TFicheImpModificationZOK(TEnvironnementModifications environnement, QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  // The base class, built first, has already copied Impression when the parameter is moved into
  // Environnement, which Genre() reads.
  const std::uint8_t genre = Genre();
  if (genre != 0 && Environnement.Sources != nullptr) {
    TListeRessourcesImp::CompterRessources(*Environnement.Sources, GenreListeModifications(genre),
                                           Environnement.ListeClassesDeployee, Nombres);
    for (std::size_t i = 0; i < 3; ++i) Totaux[i] = TotalRessources(Nombres[i]);
  }
  // Kind 0 never fills Totaux, so its rows are tested instead. For the other kinds a missing
  // Sources leaves Totaux[2] at 0 and also gives the message.
  const bool rien = Environnement.Affichage == nullptr ||
                    (genre == 0 ? Environnement.Affichage->NombreLignes() == 0 : Totaux[2] == 0);
  if (rien) MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpModificationZOK* TFicheImpModificationZOK::Creer(TEnvironnementModifications environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpModificationZOK, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpModificationZOK>(std::move(environnement));
}

void TFicheImpModificationZOK::FormShow() {
  // Affiche stays false here, so closing the dialog writes no options over the saved ones.
  if (Environnement.Affichage == nullptr) return;
  Affiche = true;
  const std::uint8_t genre = Genre();
  TRapportListeZOK& rapport = CreerRapport(genre != 0, false, genre == 2 || genre == 3);
  Modifications = brevanor::Creer<TImprimableModifications>(rapport);
  Modifications->Couleurs = Environnement.Couleurs;
  Modifications->ListeClassesDeployee = Environnement.ListeClassesDeployee;
  // Landscape and the page title, then the saved options (a saved orientation or title wins).
  rapport.SetPortrait(false);
  rapport.GetOptionsListe().Titre = TexteRessource(RS_ModTitrePage);
  rapport.LireOptions(Sac());
  resize(555, genre == 0 ? 400 : genre == 1 ? 440 : 460);
  SetCaption(QString::fromStdString(TexteRessource(RS_ModTitreFenetre)));
  if (genre != 0) {
    QRVCLImprimante1->SetNombreSelection(Totaux[0], true);
    QRVCLImprimante1->SetNombreExtraction(Totaux[1], true);
    QRVCLImprimante1->SetNombreTout(Totaux[2], true);
  }
  // The same kinds for which CreerRapport was asked for the detail of the choices.
  if (genre == 2 || genre == 3) {
    std::array<std::string, 3> textes;
    for (std::uint8_t c = 0; c < 3; ++c)
      TListeRessourcesImp::TexteDetail(Nombres, c, textes[c], "   ", GenreListeModifications(genre));
    QRVCLImprimante1->SetDetails(textes[0], textes[1], textes[2], 7);
  }
  MontrerPanneau();
}

bool TFicheImpModificationZOK::Executer(TRapportListeZOK& rapport, std::int32_t bouton) {
  if (Modifications == nullptr || Environnement.Affichage == nullptr) return false;
  // For kind 0 the table stays empty and the display alone says what to print.
  TTableRessourcesImp table(16);
  const std::uint8_t genre = Genre();
  if (genre != 0 && Environnement.Sources != nullptr)
    TListeRessourcesImp::RemplirTable(*Environnement.Sources, GenreListeModifications(genre),
                                      static_cast<std::uint8_t>(QRVCLImprimante1->Modele().ChoixDonnees()), &table);
  Modifications->Initialiser(table, *Environnement.Affichage);
  return rapport.Lancer(bouton == 1);
}

}  // namespace brevanor
