// A timetabler's day in the real program: the program's windowed modules started as `brevanor`
// starts them, its application object, main window and main menu form on a school of the
// sample's shape written through the product's orders, driven through the window's own widgets
// and commands under the program's own loop (each step once the loop is idle again). One
// picture per step under images-tests/parcours/ with BREVANOR_IMAGES_TESTS=1; the whole sample
// school with BREVANOR_PARCOURS_EXEMPLE=1 (scripts/parcours.sh).
#include <gtest/gtest.h>

#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/parameters/FicheSaisieNombre.h"

#include <QAction>
#include <QCursor>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <typeinfo>
#include <type_traits>
#include <functional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "EcoleExemple.h"
#include "containers/TableauDomaine.h"
#include "app/application/TacheCalcul.h"
#include "app/composition/Composition.h"
#include "app/application/menus/CommandesMenus.h"
#include "app/windows/ApplicationZOK.h"
#include "engine/models/ModeleFonctionnalites.h"
#include "forecast/distribution/CadreListeCoursServiceRepartition.h"
#include "forecast/distribution/FicheRepartiteur.h"
#include "forecast/windows/FicheListeMEF.h"
#include "forecast/windows/FicheBesoinsMoyens.h"
#include "forecast/windows/FicheCalculNombreStructures.h"
#include "forecast/windows/FicheStructurePRV.h"
#include "forecast/distribution/FicheRepartitionEquipePedagogique.h"
#include "forecast/distribution/FicheRepartitionParDiscipline.h"
#include "forecast/distribution/FicheRepartitionParProfesseur.h"
#include "ui/parameters/models/PagePreferencesGenerales.h"
#include "app/windows/EcranPrincipal.h"
#include "app/windows/FicheGlobale.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "app/windows/GroupesDeTravailZOK.h"
#include "app/windows/OutilsFenetres.h"
#include "app/application/BaseApplication.h"
#include "core/objects/Modules.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/kit/windows/Messages.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "app/application/RoutinesBase.h"
#include "ui/displays/FicheAffGrilleZoom.h"
#include "ui/displays/FichePlanningPole.h"
#include "ui/sheets/members/models/ListePoles.h"
#include "ui/coursedialogs/FenetreFicheCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/ListesFicheCours.h"
#include "ui/resources/courses/ListeCours.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/settings/HeuresPlaces.h"
#include "ui/engine/FicheCalcul.h"
#include "ui/engine/FicheOptimisation.h"
#include "ui/engine/FicheSolutioneur.h"
#include "core/services/Resultat.h"
#include "core/services/Verification.h"
#include "ui/kit/controls/SkinControles.h"
#include "engine/constraints/SemainesMoteur.h"
#include "model/timetable/ServicesFicheCours.h"
#include <cmath>

#include "app/windows/FicheMenus.h"
#include "meetings/ui/councils/FicheConseils.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/FicheListeParticipantsConseil.h"
#include "meetings/ui/councils/FicheAffichageIndispoProf.h"
#include "ui/grid/GrilleZoomAvecLabel.h"
#include "meetings/ui/councils/FicheChoixSessionConseil.h"
#include "meetings/ui/councils/FicheAffichageIndispoConseil.h"
#include "meetings/ui/councils/FicheAffichageIndispoProf.h"
#include "meetings/ui/councils/FicheListeConseilNonPlace.h"
#include "meetings/ui/councils/FicheAffichageBilanSession.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/FicheRencontresNonPlacees.h"
#include "meetings/ui/meetings/OngletsResponsable.h"
#include "meetings/ui/councils/FicheAffichageCoursGenantSession.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "meetings/ui/councils/ServicesPersonnelsConseil.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/orders/ResultatParCode.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/forecast/LiensPrevision.h"
#include "ui/kit/controls/Cases.h"
#include "meetings/ui/councils/FicheSession.h"
#include "meetings/ui/councils/AffPlanningConseil.h"
#include "meetings/ui/councils/PlanningConseils.h"
#include "meetings/councils/OccupationConseils.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "model/councils/CoursConseil.h"
#include "meetings/ui/meetings/FicheCreationSessionRencontre.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/models/ListeSessionsRencontre.h"
#include "model/meetings/SessionsRencontre.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/PlanningRencontreFiche.h"
#include "meetings/ui/meetings/FicheTableRencontre.h"
#include "meetings/ui/meetings/FramePrioriteRencontre.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/FicheChoixSessionRencontre.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "model/meetings/SessionsRencontre.h"
#include "ui/kit/windows/Selec.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "ui/kit/controls/Titres.h"
#include "meetings/ui/meetings/IndisponibiliteRencontreFiches.h"
#include "meetings/ui/meetings/DesideratasRencontreFiche.h"
#include "meetings/ui/meetings/FicheListesPersonnesRencontre.h"
#include "model/courses/TablesComposition.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "ui/kit/grid/Grille.h"
#include "model/meetings/SelectionRencontres.h"
#include "meetings/ui/meetings/FicheListeRencontre.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "model/meetings/RelationsRencontre.h"
#include "ui/coursedialogs/FicheListeSelection.h"
#include "ui/coursedialogs/models/EtatListeSelection.h"
#include "ui/coursedialogs/models/ListesElevesSelection.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/resources/PeintresListes.h"
#include "core/services/Qo.h"
#include "model/courses/Eleves.h"
#include "model/settings/ReglagesBase.h"
#include "model/settings/Reglages.h"
#include "netbase/Transactions.h"
#include "netbase/NetBaseZoK.h"
#include "model/people/Responsables.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/administration/Civilites.h"
#include "app/windows/GestionnairesVieScolaire.h"
#include "ui/kit/controls/Calendrier.h"
#include "model/councils/SessionsConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "ui/kit/windows/Dialogues.h"
#include "model/timetable/EmploiDuTemps.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/FicheCrsNonPlaces.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/DessinCellules.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/GrilleZoomAvecLabel.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/HeuresRessources.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "kernel/Traduire.h"
#include "kernel/TableauIndices.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/courses/Mef.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/forecast/ClassesPrev.h"
#include "forecast/windows/FicheAffServiceClassePrev.h"
#include "forecast/windows/FichePreparationListeClasse.h"
#include "forecast/windows/FichePreparationService.h"
#include "forecast/preparation/RecuperationClassesPrev.h"
#include "forecast/preparation/CoursDesClasses.h"
#include "forecast/preparation/PartiesPreparation.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/GenresDureePrevision.h"
#include "model/courses/ProceduresClasse.h"
#include "forecast/windows/models/PreparationListeClasses.h"
#include "daily/windows/BilanZOKFiche.h"
#include "model/reference/OutilDuree.h"
#include "daily/windows/RecapitulatifRemplacementFiche.h"
#include "daily/windows/StatutRemplacantDialogue.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/resources/EditionProfesseurs.h"
#include "daily/windows/CoursNonAssuresFiche.h"
#include "forecast/servicedisplays/FicheAlignementClasse.h"
#include "forecast/servicedisplays/FicheAffectationProfesseur.h"
#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/courses/ProceduresClasse.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/ProceduresGenres.h"
#include "forecast/servicedisplays/FicheAffichageServices.h"
#include "forecast/servicedisplays/FicheRecapitulatifServiceClasse.h"
#include "forecast/servicedisplays/FicheCoutStructurePRV.h"
#include "forecast/windows/models/CoutStructures.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/reference/Ponderations.h"
#include "ui/kit/windows/PlacementEcran.h"
#include "forecast/windows/models/ListeClassesPrev.h"
#include "ui/kit/controls/Panneaux.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "exchange/windows/FicheAssistantExportMORVANE.h"
#include "exchange/windows/FicheExportEleveSconet.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CatalogueImpression.h"
#include "meetings/ui/councils/FicheImpressionEmploiConseils.h"
#include "print/outputs/FicheImpressionEmploiForme.h"
#include "daily/windows/FicheCoursActualisee.h"
#include "daily/windows/GrilleSemaineFiche.h"
#include "daily/windows/PlanningHebdomadaireFiche.h"
#include "model/courses/ServicesClasses.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/people/RelationsRessourceEleve.h"
#include "daily/windows/ListeElevesSelectionFiche.h"
#include "print/outputs/OutilsPDF.h"
#include "print/timetables/PublicationHTML.h"
#include "ui/kit/Imprimante.h"
#include "ui/parameters/models/RacineHTML.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "daily/windows/GrilleAbsencesFenetre.h"
#include "daily/windows/models/ContexteQuotidienAbsences.h"
#include "daily/windows/models/ListeAbsencesGrilleModele.h"
#include "daily/windows/ChoixDateFrame.h"
#include "daily/windows/ListeAbsencesFiche.h"
#include "daily/windows/ListeProfesseursAbsentsFiche.h"
#include "daily/windows/ParametresRemplacementFenetre.h"
#include "daily/studyhall/Permanence.h"
#include "daily/windows/PermanenceJournaliereFiche.h"
#include "ui/kit/controls/Libelles.h"
#include "daily/windows/SaisieAbsenceFrame.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "forecast/servicedisplays/FicheRepartitionClassesPrev.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/sheets/members/models/ListeMatieresForme.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "forecast/windows/models/PreparationServices.h"
#include "forecast/windows/models/SessionPrevision.h"
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <memory>

namespace brevanor::test {
namespace {

// The program's edition, its data folder in the test's settings.
class TProgrammeParcours : public TApplicationVedaderirZOK {
 public:
  TProgrammeParcours(std::string donnees) : TApplicationVedaderirZOK(CreerMinuterieKitZOK()), Donnees(std::move(donnees)) {}

 protected:
  std::string DossierDonneesPlateforme() const override { return Donnees; }
  std::vector<std::string> ArgumentsProgramme() const override { return {}; }

 private:
  std::string Donnees;
};

essai::TDescriptionEcole DescriptionParcours() {
  if (const char* v = std::getenv("BREVANOR_PARCOURS_EXEMPLE"); v != nullptr && std::string(v) == "1")
    return banc::DescriptionEcoleExemple();
  // The sample's shape, smaller: its 14 subjects, its groups, room groups,
  // fortnights, fathers and unavailable teachers.
  essai::TDescriptionEcole d = banc::DescriptionEcoleExemple();
  d.NombreCours = 60;
  d.Professeurs = 10;
  d.Classes = 5;
  d.Groupes = 3;
  d.Salles = 14;
  d.GroupesDeSalles = 2;
  d.SallesParGroupe = 3;
  return d;
}

void ParcoursImage(QWidget& fenetre, const char* nom) {
  const char* actif = std::getenv("BREVANOR_IMAGES_TESTS");
  if (actif == nullptr || std::string(actif) != "1") return;
  QDir().mkpath(BREVANOR_DOSSIER_IMAGES);
  // The rounded panels take their shape when they paint: a first drawing after a resize.
  (void)fenetre.grab();
  fenetre.grab().save(QString(BREVANOR_DOSSIER_IMAGES) + "/" + nom + ".png", "PNG");
}

// A published page as a reader sees it: laid out by Qt's rich text over its folder's pictures.
void ParcoursPage(const std::string& html, const std::filesystem::path& dossier, const char* nom) {
  const char* actif = std::getenv("BREVANOR_IMAGES_TESTS");
  if (actif == nullptr || std::string(actif) != "1") return;
  QTextDocument document;
  document.setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(dossier.string() + "/")));
  document.setHtml(QString::fromStdString(html));
  document.setTextWidth(1100);
  QImage image(document.size().toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  document.drawContents(&peintre);
  peintre.end();
  QDir().mkpath(BREVANOR_DOSSIER_IMAGES);
  image.save(QString(BREVANOR_DOSSIER_IMAGES) + "/" + nom + ".png", "PNG");
}

// The rows of a list control (its fixed title and creation rows aside).
int LignesListe(const TBVSkinListe& liste) { return liste.RowCount() - liste.FixedRows(); }

// The warnings Qt prints while the journey runs.
std::vector<std::string> avertissementsQt;
void noterAvertissementQt(QtMsgType, const QMessageLogContext&, const QString& message) {
  avertissementsQt.push_back(message.toStdString());
}

class Parcours : public ApplicationFenetresBase {
 protected:
  void SetUp() override {
    ApplicationFenetresBase::SetUp();
    Description = DescriptionParcours();
    Fichier = (Reglages->Dossier() / "exemple.ZOK").string();
    ASSERT_TRUE(banc::EcrireEcoleExemple(Fichier, Description, Ecole)) << Ecole.Erreur;
    // The headless calculation on a copy of the same base: the count the window must reach
    // (both run without the failures' resolver, whose time limits differ between them).
    const std::string copie = (Reglages->Dossier() / "copie.ZOK").string();
    std::filesystem::copy_file(Fichier, copie);
    {
      TContexteApplication contexte(&CreerBaseApplication);
      std::ostringstream sortie, erreurs;
      ASSERT_EQ(ExecuterTacheCalcul(contexte, copie, TOptionsTacheCalcul{}, sortie, erreurs), 0) << erreurs.str();
      const std::string texte = sortie.str(), cle = "Cours placés : ";
      const std::size_t p = texte.find(cle);
      ASSERT_NE(p, std::string::npos) << texte;
      PlacesSansFenetre = std::stoi(texte.substr(p + cle.size()));
    }
    // The program's modules run (the entry starts them through the composition root); the
    // application object composed as the program composes it.
    DefinirApplicationAvecFenetres();
    Application = CreerPossede<TProgrammeParcours>(Donnees);
    ComposerApplicationAvecFenetres(*Application, {Fichier});
    Application->Initialiser();
    ASSERT_TRUE(Application->EchecDemarrage().empty()) << Application->EchecDemarrage();
    Ecran = dynamic_cast<TEcranPrincipalVedaderir*>(FenetrePrincipaleProgramme());
    Menus = dynamic_cast<TFicheMenusVedaderir*>(FicheMenusProgramme());
    ASSERT_NE(Ecran, nullptr);
    ASSERT_NE(Menus, nullptr);
  }
  void TearDown() override {
    if (Application) {
      FermerBase();
      Application->Terminer();
      // The windows the end gave up (the not-placed courses window) go while the application
      // they read lives.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      Application.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ApplicationFenetresBase::TearDown();
  }
  // The program's loop, each step run as a message of its own once the loop waits after the
  // step before (its idle passes done); the loop ends at the wait after the last step.
  void Derouler(std::vector<std::function<void()>> etapes) {
    std::size_t suivante = 0;
    Application->DefinirGestionnaireInactiviteChaine([&] {
      if (suivante == etapes.size() || ::testing::Test::HasFatalFailure()) {
        Application->Cadre()->DemanderTerminaison();
        return;
      }
      QTimer::singleShot(0, [&, i = suivante++] { etapes[i](); });
    });
    Application->BoucleMessages();
  }

  // A tab of a strip by its object's name; a click on it.
  static TGraphicTab* Onglet(TBVControleCollectionAffichage& strip, const std::string& nom) {
    for (TGraphicTab* t : strip.Onglets)
      if (t->Objet != nullptr && t->Objet->Nom == nom) return t;
    return nullptr;
  }
  static bool Cliquer(TBVControleCollectionAffichage& strip, const std::string& nom) {
    TGraphicTab* t = Onglet(strip, nom);
    if (t == nullptr || !t->isVisible()) return false;
    // A point of the tab's shape (its rounded corner aside).
    const QRegion forme = t->CreerRegion();
    QPoint point = forme.boundingRect().center();
    if (!t->Contient(point, true) && forme.begin() != forme.end()) point = forme.begin()->center();
    QTest::mouseClick(t, Qt::LeftButton, {}, point);
    QCoreApplication::processEvents();
    return t->Objet->EstCourant();
  }
  // The display buttons of a tab made current come one after the other on the kit's clock.
  void PlacerBoutons() {
    for (int i = 0; i < 40 && Ecran->BVControleOngletsEtAffichages->BoutonEnfonce() == nullptr; ++i) {
      Kit->AvancerHorloge(10);
      QCoreApplication::processEvents();
    }
    Kit->AvancerHorloge(200);
    QCoreApplication::processEvents();
  }
  // The work group, its tab and the display's button clicked in the main window's strips.
  bool Afficher(const char* groupe, const char* onglet, const char* affichage) {
    // The buttons still coming one after the other are placed first: a click on a tab
    // waits for them.
    if (EtatAffichages().PlacementBoutonsEnCours) PlacerBoutons();
    TGraphicTab* g = Onglet(*Ecran->BVControleGroupesDeTravail, groupe);
    if (g == nullptr || (!g->Objet->EstCourant() && !Cliquer(*Ecran->BVControleGroupesDeTravail, groupe))) {
      ADD_FAILURE() << "work group " << groupe;
      return false;
    }
    TBVControleOngletsEtAffichages& onglets = *Ecran->BVControleOngletsEtAffichages;
    TGraphicTab* o = Onglet(onglets, onglet);
    if (o == nullptr || (!o->Objet->EstCourant() && !Cliquer(onglets, onglet))) {
      ADD_FAILURE() << "tab " << onglet;
      return false;
    }
    PlacerBoutons();
    auto* tab = dynamic_cast<TOnglet*>(o->Objet);
    for (TBVFlatBoutonImageOptim* b : onglets.Boutons) {
      TAffichage* a = tab->Affichages()->Element(b->property("Position").toInt());
      if (a->Nom != affichage) continue;
      if (!a->EstCourant()) QTest::mouseClick(b, Qt::LeftButton);
      QCoreApplication::processEvents();
      if (!a->EstCourant()) ADD_FAILURE() << "display " << affichage;
      return a->EstCourant();
    }
    ADD_FAILURE() << "no button of display " << affichage;
    return false;
  }
  // The main menu's item by its name, triggered as a click on it.
  QAction* Item(const char* nom) const {
    QMenuBar* barre = Ecran->MenuCourant();
    return barre != nullptr ? barre->findChild<QAction*>(nom) : nullptr;
  }
  bool Declencher(const char* nom) {
    QAction* a = Item(nom);
    if (a == nullptr || !a->isEnabled()) {
      ADD_FAILURE() << "menu item " << nom << (a == nullptr ? " missing" : " disabled");
      return false;
    }
    a->trigger();
    return true;
  }
  // A click on a data row (from 1) of a list, in its first column.
  static void CliquerLigne(TBVSkinListe& liste, int ligne) {
    const TRect r = liste.RectangleDeCellule(0, liste.FixedRows() + ligne - 1);
    QTest::mouseClick(liste.ListeInterne(), Qt::LeftButton, {}, VersQRect(r).center());
    QCoreApplication::processEvents();
  }
  // The first grid of the current timetable display (nil for another display).
  TGrilleZoom* GrilleZoom() const {
    auto* fiche = dynamic_cast<TFicheAffGrilleZoom*>(Application->FicheAffichageCourante());
    return fiche != nullptr ? fiche->Grille(1) : nullptr;
  }
  // The course cards a grid shows.
  static int CartesGrille(const TGrilleZoom& grille) {
    int cartes = 0;
    for (int j = 0; j < grille.NombreJournees(); ++j) cartes += grille.Journee(j)->NombreBlocs();
    return cartes;
  }
  // The courses the grid's cards show (simultaneous courses share one card); the strips count
  // their cards and a card its courses from 1.
  static std::set<std::uint32_t> CoursGrille(const TGrilleZoom& grille) {
    std::set<std::uint32_t> cours;
    for (int j = 0; j < grille.NombreJournees(); ++j)
      for (int b = 1; b <= grille.Journee(j)->NombreBlocs(); ++b) {
        const TBloc* bloc = grille.Journee(j)->Bloc(b);
        for (int i = 1; i <= bloc->NombreCours(); ++i) cours.insert(bloc->CoursA(i));
      }
    return cours;
  }
  // The placed courses of a class and of its parts, as the base holds them.
  std::set<std::uint32_t> CoursPlacesDeClasse(TNetBase* base, std::uint32_t classe) const {
    std::set<std::uint32_t> cours;
    const auto ajouter = [&](std::uint8_t genre, std::uint32_t ressource) {
      for (const std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, genre, ressource)) {
        const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, r);
        TypeCours tc;
        if (TCours::Lire(base, c, tc) && tc.Etat != EC_EnEchec && tc.Etat != EC_NonPlace) cours.insert(c);
      }
    };
    ajouter(GenreClasse, classe);
    for (const std::uint32_t partie : Ecole.Parties)
      if (TAccesPartiesDeClasse::GetClasse(base, partie) == classe) ajouter(GenrePartieDeClasse, partie);
    return cours;
  }
  // The courses of a class and of its parts that are not child courses, each once.
  std::vector<std::uint32_t> CoursNonPlacesDeClasse(std::uint32_t classe) const {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    std::set<std::uint32_t> cours;
    const auto ajouter = [&](std::uint8_t genre, std::uint32_t ressource) {
      for (const std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, genre, ressource)) {
        const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, r);
        TypeCours tc;
        if (TCours::Lire(base, c, tc) && tc.Parente != PC_CoursFils && (tc.Etat == EC_EnEchec || tc.Etat == EC_NonPlace))
          cours.insert(c);
      }
    };
    ajouter(GenreClasse, classe);
    for (const std::uint32_t partie : Ecole.Parties)
      if (TAccesPartiesDeClasse::GetClasse(base, partie) == classe) ajouter(GenrePartieDeClasse, partie);
    return {cours.begin(), cours.end()};
  }
  // The first page of the shown not-placed courses panel of a list (nil: none shown).
  TBVbsSkinTabSheet* PageCoursNonPlaces() const {
    for (QWidget* w : Ecran->findChildren<QWidget*>())
      if (auto* pages = dynamic_cast<TBVbsSkinPageControlPopup*>(w); pages != nullptr && pages->isVisible() && pages->PageCount() > 0)
        return pages->Page(0);
    return nullptr;
  }
  // The shown top-level window of a class (nil: none).
  template <class T>
  static T* FenetreVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<T*>(w); f != nullptr && f->isVisible()) return f;
    return nullptr;
  }
  // Once the running window's gauge has moved (avance: how far, as it stood then), a click on
  // its stop button, its question answered yes; until then the look comes back at each pass of
  // the run through its messages. Nothing once the run is over (its stop button disabled).
  void InterrompreApresProgression(TJauge& jauge, TBVbsSkinButton& arret, std::uint32_t& avance) {
    Ensuite([this, &jauge, &arret, &avance] {
      if (!arret.isEnabled()) return;
      if (jauge.GetProgress() <= jauge.GetDepart()) {
        InterrompreApresProgression(jauge, arret, avance);
        return;
      }
      avance = jauge.GetProgress() - jauge.GetDepart();
      Messages.Reponses = {mrYes};
      QTest::mouseClick(&arret, Qt::LeftButton);
    });
  }
  // The main base's records and indexes as the program's check reads them (the saved file is
  // checked by the program itself at the end).
  void VerifierBase() {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    auto options = CreerPossede<TOptionsVerification>(OV_Globale, OptionVerification(OV_AvecMessage), false);
    if (TResultat* r = base->Verifier(options.get())) ADD_FAILURE() << r->Message();
  }
  // The list control of the current display (nil without one).
  TBVSkinListe* ListeAffichage() const {
    TAffichageApp* a = Application->AffichageCourant();
    if (a == nullptr || a->Genre >= SelectionsParGenre().size()) return nullptr;
    const TypeInfosListe& infos = SelectionsParGenre()[a->Genre];
    return infos.ListeCourante ? infos.ListeCourante->Liste() : nullptr;
  }
  // The grid column where the list shows the column of that identifier (-1: not shown).
  static int ColonneGrille(TBVSkinListe& liste, const char* identifiant) {
    TZoKStringList* l = liste.ListeInterne();
    const int numero = l->NumeroColonne(identifiant);
    const int position = numero > 0 ? l->GetRangColonneAffichee(numero) : 0;
    return position > 0 ? position - 1 : -1;
  }
  // The list controls the current display shows.
  std::vector<TBVSkinListe*> ListesVisibles() const {
    std::vector<TBVSkinListe*> r;
    for (QWidget* w : Ecran->findChildren<QWidget*>())
      if (auto* l = dynamic_cast<TBVSkinListe*>(w); l != nullptr && l->isVisible()) r.push_back(l);
    return r;
  }

  essai::TDescriptionEcole Description;
  essai::TEcoleConstruite Ecole;
  std::string Fichier;
  int PlacesSansFenetre = -1;
  std::vector<std::uint32_t> PlacesApresCalcul;
  TEnregistreurMessages Messages;
  TPossede<TProgrammeParcours> Application;
  TEcranPrincipalVedaderir* Ecran = nullptr;
  TFicheMenusVedaderir* Menus = nullptr;
};

TEST_F(Parcours, LaJourneeDUnEmploiDuTempsDepuisLaFenetrePrincipale) {
  std::vector<std::function<void()>> etapes;
  const auto ajouter = [&](std::function<void()> etape) { etapes.push_back(std::move(etape)); };
  // 1. At the opening, the subjects list: the school's subjects once extracted (the base
  // written by orders marks none).
  ajouter([&] {
    TAffichageApp* a = Application->AffichageCourant();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ClasseListe, "TFicheListeMatieres");
    ASSERT_EQ(ListesVisibles().size(), 1u);
    Declencher("CmdToutExtraire");
  });
  ajouter([&] {
    ParcoursImage(*Ecran, "1-matieres");
    const std::vector<TBVSkinListe*> listes = ListesVisibles();
    ASSERT_EQ(listes.size(), 1u);
    EXPECT_EQ(LignesListe(*listes[0]), static_cast<int>(Ecole.Matieres.size()));
  });
  // 2. Every teacher, class, room and course listed after "Tout extraire" (Ctrl+T) in each tab.
  struct Cas {
    const char* Onglet;
    std::size_t Nombre;
    const char* Image;
  };
  const std::vector<Cas> cas{{"PROF", Ecole.Professeurs.size(), "2-professeurs"},
                             {"CLA", Ecole.Classes.size(), "2-classes"},
                             // The rooms a room group holds are listed as their group.
                             {"SALLE",
                              Ecole.Salles.size() - Ecole.GroupesDeSalles.size() * (Description.SallesParGroupe - 1),
                              "2-salles"},
                             // The course list shows the child courses (its option is on).
                             {"COURS", Ecole.Cours.size(), "2-cours"}};
  for (const Cas& c : cas) {
    ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", c.Onglet, "LISTE")) << c.Onglet; });
    ajouter([&] { Declencher("CmdToutExtraire"); });
    ajouter([&] {
      ParcoursImage(*Ecran, c.Image);
      const std::vector<TBVSkinListe*> listes = ListesVisibles();
      ASSERT_EQ(listes.size(), 1u) << c.Onglet;
      EXPECT_EQ(LignesListe(*listes[0]), static_cast<int>(c.Nombre)) << c.Onglet;
    });
  }
  // The open base keeps its resources' weekly hours: every teacher and class of a course has
  // some.
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    ASSERT_TRUE(TableHeuresCreee(base));
    for (const auto& [genre, ressources] : {std::pair{GenreProfesseur, &Ecole.Professeurs}, {GenreClasse, &Ecole.Classes}})
      for (const std::uint32_t r : *ressources)
        if (!TRelationCoursRessource::RelationsDeRessource(base, genre, r).empty())
          EXPECT_GT(HeuresRessource(base, genre, r).Valeur(), 0.0) << int(genre) << " " << r;
  });
  // 3. A class picked in the list of the classes' timetable display shows its grid.
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "CLA", "ZOK")); });
  ajouter([&] {
    TBVSkinListe* liste = ListeAffichage();
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->isVisible());
    ASSERT_EQ(LignesListe(*liste), static_cast<int>(Ecole.Classes.size()));
    CliquerLigne(*liste, 1);
  });
  ajouter([&] {
    ParcoursImage(*Ecran, "3-grille-classe");
    TGrilleZoom* grille = GrilleZoom();
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(grille->GenreGrille(), GenreAffichageDeRessource(GenreClasse));
    EXPECT_EQ(grille->RessourceGrille(), Ecole.Classes.front());
    EXPECT_EQ(CartesGrille(*grille), 0);
    // Nothing is placed yet: the class's not-placed courses panel counts every course of it.
    const std::vector<std::uint32_t> nonPlaces = CoursNonPlacesDeClasse(Ecole.Classes.front());
    ASSERT_FALSE(nonPlaces.empty());
    TBVbsSkinTabSheet* page = PageCoursNonPlaces();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Caption(), QString::fromStdString(TraduireOuCle("FicCrsNPCoursNonPlaces")) + " " +
                                   QString::number(nonPlaces.size()));
  });
  // 3b. With two grids shown, a class's row dragged out of the list onto the second grid is
  // shown there, and the class stays in the base.
  std::uint32_t classeDeposee = 0;
  ajouter([&] {
    auto* fiche = dynamic_cast<TFicheAffGrilleZoom*>(Application->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    fiche->ChoixZoom->setCurrentIndex(1);
    emit fiche->ChoixZoom->activated(1);
  });
  ajouter([&] {
    TBVSkinListe* liste = ListeAffichage();
    ASSERT_NE(liste, nullptr);
    CliquerLigne(*liste, 2);
    const TypeInfosListe& infos = SelectionsParGenre()[GenreAffichageDeRessource(GenreClasse)];
    ASSERT_EQ(infos.Selection.Nombre(), 1u);
    std::uint32_t second = 0;
    std::uint8_t genre = 0, secondGenre = 0;
    ASSERT_TRUE(infos.ListeCourante->RessourceDElement(infos.Selection.Element(1), classeDeposee, genre, second,
                                                       secondGenre));
    auto* fiche = dynamic_cast<TFicheAffGrilleZoom*>(Application->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    TGrilleZoomAvecLabel* panneau = fiche->Panneau(2);
    ASSERT_TRUE(panneau != nullptr && panneau->isVisible()) << "no second grid";
    // The drag ends with the pointer over the second grid.
    QCursor::setPos(panneau->mapToGlobal(panneau->rect().center()));
    Messages.Messages.clear();
    liste->SurSuppression(liste);
    EXPECT_TRUE(Messages.Messages.empty()) << Messages.Messages.front().Texte;
    EXPECT_EQ(panneau->GetGenre(), GenreRessourceVersGenreGrille(GenreClasse));
    EXPECT_EQ(panneau->GetRessource(), classeDeposee);
    EXPECT_TRUE(TAccesClasses::Existe(Application->Contexte().BaseParNumero(0), classeDeposee));
    ParcoursImage(*Ecran, "3b-deux-grilles");
    // Back to the first class alone.
    fiche->ChoixZoom->setCurrentIndex(0);
    emit fiche->ChoixZoom->activated(0);
    CliquerLigne(*liste, 1);
  });
  // 4. "Lancer un calcul..." opens the calculation window; its launch places the courses with
  // its gauge; closed, the class grid shows placed courses and the course list their places.
  std::uint32_t jaugeArrivee = 0, jaugeProgression = 0, extraits = 0, extraitsNonPlaces = 0;
  QString placesFenetre;
  ajouter([&] {
    Ensuite([&] {
      TFicheCalcul* calcul = FenetreVisible<TFicheCalcul>();
      ASSERT_NE(calcul, nullptr) << "no calculation window";
      // The run the headless one stands for: the failures' resolver, ticked by default, off.
      ASSERT_TRUE(calcul->CheckBoxResoluteurIntegre->Checked());
      QTest::mouseClick(calcul->CheckBoxResoluteurIntegre, Qt::LeftButton);
      ASSERT_FALSE(calcul->CheckBoxResoluteurIntegre->Checked());
      QTest::mouseClick(calcul->BoutonLancerCalcul, Qt::LeftButton);
      ParcoursImage(*calcul, "4-calcul");
      jaugeArrivee = calcul->GaugeCalculateur->GetArrive();
      jaugeProgression = calcul->GaugeCalculateur->GetProgress();
      placesFenetre = calcul->LabPosesTot->Caption();
      // What the gauge is to show, read in the base while the window holds its extraction: the
      // extracted courses of the year (a father and its children as one) and those left not
      // placed.
      TNetBase* base = Application->Contexte().BaseParNumero(0);
      for (const std::uint32_t c : Ecole.Cours) {
        TypeCours tc;
        if (!TCours::Lire(base, c, tc) || tc.Parente == PC_CoursFils || tc.StatutCours != SC_EnseignementNormal ||
            tc.DansDomaine == 0 || tc.EstExtrait == 0)
          continue;
        ++extraits;
        if (tc.Etat == EC_NonPlace) ++extraitsNonPlaces;
      }
      QTest::mouseClick(calcul->BoutonAnnuler, Qt::LeftButton);
    });
    Declencher("Lanceruncalcul1");
  });
  ajouter([&] {
    ParcoursImage(*Ecran, "4-apres-calcul");
    EXPECT_GT(jaugeArrivee, 0u);
    EXPECT_EQ(jaugeArrivee, extraits) << "the gauge spans the extracted courses";
    EXPECT_EQ(jaugeProgression, extraits - extraitsNonPlaces) << "the gauge counts those the run left behind";
    EXPECT_EQ(extraitsNonPlaces, 0u) << "a finished run tried every extracted course";
    // The placed courses (a father and its children count as one), as the window counts them.
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    int places = 0;
    for (const std::uint32_t c : Ecole.Cours) {
      TypeCours tc;
      if (TCours::Lire(base, c, tc) && tc.Parente != PC_CoursFils && tc.Etat != EC_EnEchec && tc.Etat != EC_NonPlace)
        ++places;
    }
    EXPECT_GT(places, 0);
    EXPECT_EQ(placesFenetre, QString::number(places));
    EXPECT_EQ(places, PlacesSansFenetre) << "as many as the calculation without window";
    for (const std::uint32_t c : Ecole.Cours) {
      TypeCours tc;
      if (TCours::Lire(base, c, tc)) PlacesApresCalcul.push_back(tc.Place);
    }
    // The class grid follows the calculation: its cards show every placed course of the class
    // and of its parts.
    TGrilleZoom* grille = GrilleZoom();
    ASSERT_NE(grille, nullptr);
    const std::set<std::uint32_t> cours = CoursPlacesDeClasse(base, Ecole.Classes.front());
    EXPECT_FALSE(cours.empty());
    EXPECT_EQ(CoursGrille(*grille), cours);
    // The class now has placed courses: the grid offers its own optimisation, no course picked.
    auto* zoom = dynamic_cast<TFicheAffGrilleZoom*>(Application->FicheAffichageCourante());
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->BtnOptimiser->isVisible());
    EXPECT_TRUE(zoom->BtnOptimiser->isEnabled()) << "the class's optimisation offered after the calculation";
  });
  // 6b. The failures' solver (Résoluteur) and the teachers' optimiser (Optimiser) opened from
  // the main menu: each run's gauge moves, "Interrompre" stops it, the window closes, the base
  // stays consistent. Both change places: what the later steps compare is read after them.
  struct CasFenetre {
    const char* Item;
    const char* Image;
    const char* Question;  // the stop's question
    std::function<void(std::uint32_t& avance)> Executer;
  };
  const auto fenetreMoteur = [&](auto* fiche, TJauge& jauge, TBVbsSkinButton& lancer, TBVbsSkinButton& arret,
                                 TBVbsSkinButton& fermer, const char* image, std::uint32_t& avance) {
    InterrompreApresProgression(jauge, arret, avance);
    QTest::mouseClick(&lancer, Qt::LeftButton);
    ParcoursImage(*fiche, image);
    EXPECT_GT(avance, 0u) << image << ": stopped by its button once its gauge moved";
    EXPECT_FALSE(arret.isEnabled()) << image;
    EXPECT_TRUE(lancer.isEnabled() && fermer.isEnabled()) << image << ": ready again once stopped";
    QTest::mouseClick(&fermer, Qt::LeftButton);
    EXPECT_FALSE(fiche->isVisible()) << image << ": closed";
  };
  const std::vector<CasFenetre> fenetres{
      {"CmdResoudreCoursEnEchec", "6b-resolveur", "FicSolutInterrompreRecherche",
       [&](std::uint32_t& avance) {
         auto* f = FenetreVisible<TFicheSolutioneur>();
         ASSERT_NE(f, nullptr) << "no solver window";
         ASSERT_TRUE(f->BtnLancer->isEnabled()) << "courses in failure to solve";
         fenetreMoteur(f, *f->JaugeEchecs, *f->BtnLancer, *f->BtnInterrompre, *f->BtnFermer, "6b-resolveur",
                       avance);
         EXPECT_TRUE(f->Modele().DemandeInterruption);
       }},
      {"CmdOptimiserZoK1", "6b-optimiser", "FicOptimVVInterrompreRecherche", [&](std::uint32_t& avance) {
         auto* f = FenetreVisible<TFicheOptimisation>();
         ASSERT_NE(f, nullptr) << "no optimisation window";
         fenetreMoteur(f, *f->Jauge1, *f->BtnLancer, *f->BtnInterrompre, *f->BtnFermer, "6b-optimiser", avance);
         EXPECT_TRUE(f->Modele().InterruptionDemandee());
       }}};
  std::array<std::uint32_t, 2> avances{};
  // The small school's calculation places every course it may: three of the class's placed
  // courses are taken off the grid and marked in failure through the timetable's orders, so
  // that the solver has failures to work on.
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Application->Contexte(), 0);
    ASSERT_NE(facade, nullptr);
    std::vector<std::uint32_t> echecs;
    for (const std::uint32_t c : CoursPlacesDeClasse(base, Ecole.Classes.front())) {
      TypeCours tc;
      if (echecs.size() < 3 && TCours::Lire(base, c, tc) && tc.Parente == PC_CoursSimple) echecs.push_back(c);
    }
    ASSERT_EQ(echecs.size(), 3u);
    ASSERT_TRUE(DeposerCours(*facade, echecs, TypeDomaineHebdomadaire::AnneeEntiere(), 0).empty());
    ASSERT_TRUE(EchecCours(*facade, echecs, 0).empty());
  });
  for (std::size_t k = 0; k < fenetres.size(); ++k) {
    ajouter([&, k] {
      Messages.Messages.clear();
      Ensuite([&, k] {
        fenetres[k].Executer(avances[k]);
        // A window left open by a failed check ends its modal loop all the same.
        if (auto* f = FenetreVisible<TFenetreCalcul>()) f->close();
      });
      Declencher(fenetres[k].Item);
    });
    ajouter([&, k] {
      EXPECT_GT(avances[k], 0u) << fenetres[k].Image;
      EXPECT_EQ(FenetreVisible<TFenetreCalcul>(), nullptr) << fenetres[k].Image;
      // The one question asked: the stop, answered yes.
      ASSERT_EQ(Messages.Messages.size(), 1u) << fenetres[k].Image;
      EXPECT_EQ(Messages.Messages[0].Texte, TraduireOuCle(fenetres[k].Question)) << fenetres[k].Image;
      Messages.Messages.clear();
      VerifierBase();
    });
  }
  // 7. Printing and publishing, on the class grid of step 4, before a card is moved.
  // 7a. With the class picked in the classes' timetable display, File > Imprimer opens the
  // timetable print window; printed to PDF (the file dialog in the folder of the print
  // options), the file holds the class's name and the subject of one of its placed courses.
  const std::filesystem::path dossierPDF = Reglages->Dossier() / "PDF";
  bool fenetreImpression = false;
  std::string dossierPropose;
  ajouter([&] {
    TAffichageApp* a = Application->AffichageCourant();
    ASSERT_TRUE(a != nullptr && a->NomComplet() == "ZOKANNUEL.CLA.ZOK");
    Kit->Imprimante = std::make_shared<TZoKPrinter>(
        TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Laser"}; },
                           .ParDefaut = [] { return std::string("Laser"); },
                           .Resolution = [](const std::string&) { return 150; }});
    // The machine has no printer: the one given lays its pages out in a file of its own.
    Kit->Imprimante->FichierPdf = (Reglages->Dossier() / "imprimante.pdf").string();
    std::filesystem::create_directories(dossierPDF);
    TCatalogueImpression* catalogue = CatalogueDuRegistre(Application->DefinitionImpression());
    ASSERT_NE(catalogue, nullptr);
    catalogue->Communes().RepertoirePDF = dossierPDF.string();
    Ensuite([&] {
      auto* fiche = FenetreVisible<TFicheImpressionEmploi>();
      ASSERT_NE(fiche, nullptr) << "no timetable print window";
      fenetreImpression = true;
      ParcoursImage(*fiche, "7-impression");
      TBVSkinRadioButton* selection = fiche->ChoixDonnees->Boutons[0];
      EXPECT_TRUE(selection->isEnabled()) << "the class picked is the selection";
      selection->Click();
      fiche->Cible->BoutonsCibles[2]->Click();
      Ensuite([&] {
        auto* fichier = FenetreVisible<QFileDialog>();
        ASSERT_NE(fichier, nullptr) << "no PDF file dialog";
        dossierPropose = fichier->directory().absolutePath().toStdString();
        fichier->selectFile(QString::fromStdString((dossierPDF / "classe.pdf").string()));
        QMetaObject::invokeMethod(fichier, "accept");  // as its save button
      });
      QTest::mouseClick(fiche->BoutonImprimer, Qt::LeftButton);
      if (fiche->isVisible()) {
        ADD_FAILURE() << "the print window stays open after printing";
        fiche->close();
      }
    });
    Declencher("CmdImprimer1");
  });
  ajouter([&] {
    EXPECT_TRUE(fenetreImpression);
    EXPECT_EQ(dossierPropose, dossierPDF.string());
    std::vector<std::filesystem::path> fichiers;
    for (const auto& e : std::filesystem::directory_iterator(dossierPDF))
      if (e.path().extension() == ".pdf") fichiers.push_back(e.path());
    ASSERT_EQ(fichiers.size(), 1u);
    // The selection printed: the one class picked, on one page.
    EXPECT_EQ(essai::ChampInfo(essai::Commande("pdfinfo '" + fichiers[0].string() + "'"), "Pages"), "1");
    const std::string texte = essai::Commande("pdftotext -raw '" + fichiers[0].string() + "' -");
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t classe = Ecole.Classes.front();
    EXPECT_NE(texte.find(TAccesClasses::GetNom(base, classe)), std::string::npos) << texte;
    // The subjects of the class's placed courses; one of them at least is printed.
    std::vector<std::string> matieres;
    for (const std::uint32_t c : Ecole.Cours) {
      TypeCours tc;
      if (!TCours::Lire(base, c, tc) || tc.Etat == EC_EnEchec || tc.Etat == EC_NonPlace) continue;
      bool deLaClasse = false;
      (void)TRelationCoursRessource::PourChaqueRessourceDuCoursDeGenre(
          base, c, GenreClasse, TypeDomaineHebdomadaire::AnneeEntiere(), 0, [&](const TVisiteRessource& v) {
            deLaClasse = v.Ressource == classe;
            return deLaClasse;
          });
      if (deLaClasse) matieres.push_back(TMatiere::LibelleDe(base, TCours::GetMatiere(base, c)));
    }
    ASSERT_FALSE(matieres.empty()) << "the class has no placed course";
    EXPECT_TRUE(std::any_of(matieres.begin(), matieres.end(),
                            [&](const std::string& m) { return !m.empty() && texte.find(m) != std::string::npos; }))
        << texte;
    // The rows are titled with the school's hours: the day's first step at 8h00.
    const TypeInfosBase* infos = InfosBases(Application->Contexte(), 0);
    ASSERT_NE(infos, nullptr);
    EXPECT_NEAR(HeurePlace(*infos, 0, 0) * 24, 8.0, 1e-6);
    std::vector<std::string> lignes;
    for (std::istringstream flux(texte); std::getline(flux, lignes.emplace_back());) {
    }
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), "8h00"), lignes.end()) << texte;
    EXPECT_EQ(std::find(lignes.begin(), lignes.end(), "0h00"), lignes.end()) << texte;
  });
  // 7b. "Publier des pages HTML" on the classes' timetable display opens the timetable dialog
  // in publication mode; published for every class, each class has its page in the base's
  // publication folder, titled with its name, around the picture of its grid.
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "CLA", "ZOK")); });
  ajouter([&] {
    Ensuite([&] {
      auto* fiche = FenetreVisible<TFicheImpressionEmploi>();
      ASSERT_NE(fiche, nullptr) << "no publication dialog";
      EXPECT_TRUE(fiche->Modele.PublicationHTML);
      QTest::mouseClick(fiche->ChoixDonnees->Boutons[2], Qt::LeftButton);
      ParcoursImage(*fiche, "7-publication");
      QTest::mouseClick(fiche->BoutonImprimer, Qt::LeftButton);
      QTest::mouseClick(fiche->BoutonFermer, Qt::LeftButton);
    });
    Declencher("CmdGenerationPagesHTML");
  });
  ajouter([&] {
    const std::filesystem::path site = RepertoireHTMLParDefaut(Fichier);
    EXPECT_TRUE(std::filesystem::is_regular_file(site / "index.html")) << site;
    // Only the classes' kind folder is written.
    for (std::size_t k = 0; k < NomsDossiersGenre().size(); ++k)
      if (k != 1) EXPECT_FALSE(std::filesystem::exists(site / NomsDossiersGenre()[k])) << NomsDossiersGenre()[k];
    const std::filesystem::path classes = site / NomsDossiersGenre()[1];
    const std::string nom = TAccesClasses::GetNom(Application->Contexte().BaseParNumero(0), Ecole.Classes.front());
    std::size_t pages = 0;
    std::string pageC1;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(classes, ec))
      if (f.path().extension() == ".html") {
        ++pages;
        std::ifstream flux(f.path(), std::ios::binary);
        const std::string texte((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
        if (texte.find("<h1>" + nom + "</h1>") != std::string::npos || texte.find("<h1>" + nom + " - ") != std::string::npos)
          pageC1 = texte;
      }
    EXPECT_GE(pages, Ecole.Classes.size()) << classes;
    ASSERT_FALSE(pageC1.empty()) << "no page titled " << nom;
    const std::size_t src = pageC1.find("<img src=\"");
    ASSERT_NE(src, std::string::npos) << pageC1;
    const std::size_t debut = src + 10, fin = pageC1.find('"', debut);
    const QImage grille(QString::fromStdString((classes / pageC1.substr(debut, fin - debut)).string()));
    ParcoursPage(pageC1, classes, "7-publication-page");
    EXPECT_GE(grille.height(), HauteurMinImagePubliee) << "the grid's picture";
    // The courses are drawn into the picture (their subjects with them): its cards cover a good
    // part of it, where a blank grid would hold only its lines.
    int encre = 0;
    for (int y = 0; y < grille.height(); ++y)
      for (int x = 0; x < grille.width(); ++x) encre += qGray(grille.pixel(x, y)) < 230 ? 1 : 0;
    EXPECT_GT(encre, grille.width() * grille.height() / 20) << "a grid without its courses";
  });
  // 5. A placed course of the class taken by its card: two clicks pick it and show its floating
  // card on its place, the card dragged to a free place of the grid and dropped there by a
  // double click.
  std::uint32_t deplace = 0, placeCible = 0;
  ajouter([&] {
    TGrilleZoom* grille = GrilleZoom();
    ASSERT_NE(grille, nullptr);
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TypeCours article;
    for (const std::uint32_t c : CoursPlacesDeClasse(base, Ecole.Classes.front()))
      if (TCours::Lire(base, c, article) && article.Parente == PC_CoursSimple && grille->BlocDuCours(c) != nullptr) {
        deplace = c;
        break;
      }
    ASSERT_NE(deplace, 0u) << "no simple course placed in the class";
    TBlocShape* carte = grille->BlocDuCours(deplace)->Forme();
    ASSERT_NE(carte, nullptr);
    const QPoint corps = VersQRect(carte->RectangleCours).center();
    QTest::mouseClick(carte, Qt::LeftButton, {}, corps);
    QCoreApplication::processEvents();
    // The pick makes the strips' cards again: the course's card is found anew.
    ASSERT_NE(grille->BlocDuCours(deplace), nullptr);
    carte = grille->BlocDuCours(deplace)->Forme();
    QTest::mouseClick(carte, Qt::LeftButton, {}, corps);
    QCoreApplication::processEvents();
    TBloc* flottant = grille->BlocFlottant();
    ASSERT_TRUE(flottant != nullptr && flottant->EstVisible()) << "no floating card";
    ASSERT_EQ(flottant->Place, article.Place);
    const IEvaluationCoursGrille* evaluation = grille->EvaluationCours();
    ASSERT_NE(evaluation, nullptr);
    // The first cell of another place where the evaluation lets the course start.
    TBlocShape& forme = *flottant->Forme();
    const TCoordonneeGrille depart = grille->CaseAuPixel(forme.geometry().left() + 2, forme.geometry().top() + 2);
    TCoordonneeGrille arrivee{};
    bool trouvee = false;
    for (int x = 0; x < grille->NombreJournees() && !trouvee; ++x)
      for (int y = 0; y < static_cast<int>(grille->PasParJour()) && !trouvee; ++y) {
        const QPoint centre = VersQRect(grille->RectangleCase({x, y})).center();
        std::uint32_t place = 0;
        int journee = 0;
        std::uint8_t quinzaine = 0;
        if (!grille->PlaceSousPointeur(grille->Surface()->mapToGlobal(centre), place, journee, quinzaine)) continue;
        if (place == article.Place || place + article.Duree > grille->PlacesSemaine() ||
            (place % grille->PasParJour()) + article.Duree > grille->PasParJour() ||
            !evaluation->PlaceAutorisee(place, MotDe(article.DomaineCours)))
          continue;
        arrivee = {x, y};
        placeCible = place;
        trouvee = true;
      }
    ASSERT_TRUE(trouvee) << "no free place for course " << deplace;
    const QPoint prise(forme.width() / 2, forme.height() / 2);
    const TRect a = grille->RectangleCase(arrivee), d = grille->RectangleCase(depart);
    const QPoint vers = prise + QPoint(a.Left - d.Left, a.Top - d.Top);
    QTest::mousePress(&forme, Qt::LeftButton, {}, prise);
    QTest::mouseMove(&forme, vers);
    QTest::mouseRelease(&forme, Qt::LeftButton, {}, vers);
    QCoreApplication::processEvents();
    ASSERT_EQ(flottant->Place, placeCible) << "the floating card follows the drag";
    // The drop asks its confirmation, answered yes.
    Messages.Messages.clear();
    Messages.Reponses = {mrYes};
    QTest::mouseDClick(&forme, Qt::LeftButton, {}, prise);
  });
  ajouter([&] {
    ParcoursImage(*Ecran, "5-deplacement");
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, TraduireOuCle("WinGrillConfirmezPlacement"));
    Messages.Messages.clear();
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TypeCours article;
    ASSERT_TRUE(TCours::Lire(base, deplace, article));
    EXPECT_EQ(article.Place, placeCible) << "the base holds the course at its new place";
    TGrilleZoom* grille = GrilleZoom();
    ASSERT_NE(grille, nullptr);
    TBloc* bloc = grille->BlocDuCours(deplace);
    ASSERT_NE(bloc, nullptr);
    EXPECT_EQ(bloc->Place, placeCible) << "the card shows at its new place";
    EXPECT_TRUE(bloc->EstVisible());
    // What the save is to keep: the calculation's places, the moved course's new one.
    PlacesApresCalcul.clear();
    for (const std::uint32_t c : Ecole.Cours)
      if (TCours::Lire(base, c, article)) PlacesApresCalcul.push_back(article.Place);
  });
  // 6. A double click on a cell of the course list runs its column's edit action: the fixed or
  // variable cell of the first course shown switches the course through its order, and the cell
  // shows the new picture. On a column without one (the day and time), the double click only
  // opens the course's sheet: its subject, its teachers and its classes, as the base gives them.
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "COURS", "LISTE")); });
  ajouter([&] {
    TBVSkinListe* liste = ListeAffichage();
    ASSERT_NE(liste, nullptr);
    ASSERT_GT(LignesListe(*liste), 0);
    const int colonne = ColonneGrille(*liste, "ColCoursFractionnable");
    ASSERT_GE(colonne, 0) << "the fixed or variable column is shown";
    auto* fiche = dynamic_cast<TCustomFicheListeCours*>(SelectionsParGenre()[GenreAffichageCours].ListeCourante.get());
    ASSERT_NE(fiche, nullptr);
    // The first row shown (the list may stand scrolled down).
    const int ligne = liste->ListeInterne()->LigneHaut();
    const std::uint32_t cours = fiche->CoursDeLigne(ligne - liste->FixedRows() + 1);
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TypeCours avant, apres;
    ASSERT_TRUE(TCours::Lire(base, cours, avant));
    const QRect cellule = VersQRect(liste->RectangleDeCellule(colonne, ligne));
    ASSERT_FALSE(cellule.isEmpty()) << "the cell is shown";
    const QImage image = liste->ListeInterne()->grab(cellule).toImage();
    Messages.Messages.clear();
    Messages.Reponses = {mrYes, mrYes};
    QTest::mouseDClick(liste->ListeInterne(), Qt::LeftButton, {}, cellule.center());
    ASSERT_TRUE(TCours::Lire(base, cours, apres));
    EXPECT_NE(apres.Fractionnable != 0, avant.Fractionnable != 0) << "the course switched";
    EXPECT_NE(liste->ListeInterne()->grab(cellule).toImage(), image) << "the cell shows the course's new value";
    ParcoursImage(*liste, "6-cellule-modifiee");
    Messages.Messages.clear();
    // The list's double click shows the course sheet as well: closed, so that the next one is
    // seen to open it.
    if (TFicheCours* ouverte = FenetreVisible<TFicheCours>()) ouverte->close();
    ASSERT_EQ(FenetreVisible<TFicheCours>(), nullptr);
    const int jourHeure = ColonneGrille(*liste, "ColCoursJourHeure");
    ASSERT_GE(jourHeure, 0) << "the day and time column is shown";
    const QRect r = VersQRect(liste->RectangleDeCellule(jourHeure, ligne));
    ASSERT_FALSE(r.isEmpty()) << "the cell is shown";
    QTest::mouseDClick(liste->ListeInterne(), Qt::LeftButton, {}, r.center());
  });
  ajouter([&] {
    TFicheCours* fiche = FenetreVisible<TFicheCours>();
    ASSERT_NE(fiche, nullptr) << "no course sheet";
    ParcoursImage(*fiche, "6-fiche-cours");
    // The course of the row, as the list gives it.
    const TypeInfosListe& infos = SelectionsParGenre()[GenreAffichageCours];
    ASSERT_EQ(infos.Selection.Nombre(), 1u);
    std::uint32_t cours = 0, second = 0;
    std::uint8_t genre = 0, secondGenre = 0;
    ASSERT_TRUE(infos.ListeCourante->RessourceDElement(infos.Selection.Element(1), cours, genre, second, secondGenre));
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TypeCours article;
    ASSERT_TRUE(TCours::Lire(base, cours, article));
    // What the base holds: the subject, the teachers and the classes of the course.
    TLibellesRessources libelles(base);
    std::array<std::vector<std::string>, 3> attendus{std::vector<std::string>{TMatiere::LibelleDe(base, article.Matiere)}};
    (void)TRelationCoursRessource::PourChaqueRessourceDuCours(
        base, cours, TypeDomaineHebdomadaire::AnneeEntiere(), 0, [&](const TVisiteRessource& v) {
          if (v.Genre == GenreProfesseur || v.Genre == GenreClasse)
            attendus[v.Genre == GenreProfesseur ? 1 : 2].push_back(
                libelles.LibelleAffichageRessource(v.Genre, v.Ressource, nullptr, {}, false, 0, LargeurSansLimite));
          return false;  // every resource
        });
    ASSERT_FALSE(attendus[1].empty()) << "a course of the school has a teacher";
    // What the sheet's lists show: subjects (list 1), teachers (2), classes (4); row 1 is the
    // creation row.
    TSourceListesFicheCoursBase source(base);
    const TypeFicheCours& contenu = fiche->Dialogues().FicheCours();
    const int numeros[] = {1, 2, 4};
    for (std::size_t k = 0; k < 3; ++k) {
      std::vector<std::string> montres;
      for (int ligne = 2; ligne <= fiche->MultiListes->NombreLignes(numeros[k]); ++ligne)
        montres.push_back(TexteLigneFicheCours(source, contenu, fiche->Dialogues().ConfigFicheCours, fiche->EtatListes(),
                                               numeros[k], static_cast<std::uint32_t>(ligne)));
      std::sort(montres.begin(), montres.end());
      std::sort(attendus[k].begin(), attendus[k].end());
      EXPECT_EQ(montres, attendus[k]) << "list " << numeros[k];
    }
  });
  // 9. The council prints opened from the print catalogue: the base holds no council session
  // (the councils subsystem that makes them is not built), so each says so and opens nothing.
  ajouter([&] {
    Messages.Messages.clear();
    for (const auto& [cle, message] : {std::pair{"CONS.CONS.LISTE", "FicAffCoursGenantSessionMessage"},
                                       std::pair{"CONS.CONS.CNASS", "FicAffBilanSessionMessage"}}) {
      (void)Application->ImpressionsApplication().OuvrirImpression(cle, nullptr);
      ASSERT_EQ(Messages.Messages.size(), 1u) << cle;
      EXPECT_EQ(Messages.Messages[0].Texte, TraduireOuCle(message)) << cle;
      Messages.Messages.clear();
    }
  });
  // 8. "Enregistrer" saves the base.
  ajouter([&] { Declencher("CmdEnregistrer"); });
  ajouter([&] {
    QAction* enregistrer = Item("CmdEnregistrer");
    ASSERT_NE(enregistrer, nullptr);
    EXPECT_FALSE(enregistrer->isEnabled()) << "nothing left to save";
  });
  // 10. "Exporter les élèves vers SCONET" sits in the SCONET part of the File menu, shown when
  // the base's feature "ImportSTSWEB" is on (off in the sample): switched on as the feature
  // settings do, the command opens the export window; closed, the base is saved again.
  ajouter([&] {
    IApplicationFonctionnalites* f = CommandesApplication(*Application).Fonctionnalites.get();
    ASSERT_NE(f, nullptr);
    TypeFonctionnalites fonctionnalites = f->LireFonctionnalites();
    DefinirFonctionnalite(fonctionnalites, "ImportSTSWEB", true);
    f->EcrireFonctionnalites(fonctionnalites);
    f->ActualiserMenuPrincipal();
  });
  ajouter([&] {
    ASSERT_TRUE(Declencher("CmdExporterElevesSCONET"));
    TFicheZOKExportEleveSconet* fiche = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = dynamic_cast<TFicheZOKExportEleveSconet*>(w); e != nullptr && e->isVisible()) fiche = e;
    ASSERT_NE(fiche, nullptr) << "the export window";
    ParcoursImage(*fiche, "10-export-sconet");
    EXPECT_FALSE(fiche->LabelResultat->Caption().isEmpty());
    fiche->close();
    Declencher("CmdEnregistrer");
  });
  // 11. On the first class's grid, "Tout sélectionner sur la grille" puts in the course sheet
  // every course the grid shows.
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "CLA", "ZOK")); });
  ajouter([&] {
    TBVSkinListe* liste = ListeAffichage();
    ASSERT_NE(liste, nullptr);
    CliquerLigne(*liste, 1);
  });
  ajouter([&] { ASSERT_TRUE(Declencher("cmdToutSelectionnerCours")); });
  ajouter([&] {
    TGrilleZoom* grille = GrilleZoom();
    ASSERT_NE(grille, nullptr);
    const std::set<std::uint32_t> montres = CoursGrille(*grille);
    ASSERT_FALSE(montres.empty());
    TTableauIndices fiche;
    CopierSelectionFicheCours(fiche);
    std::set<std::uint32_t> selection;
    for (std::int32_t i = 1; i <= fiche.GetNombreElements(); ++i) selection.insert(fiche.Element(i));
    for (const std::uint32_t c : montres) EXPECT_TRUE(selection.contains(c)) << c;
    ParcoursImage(*Ecran, "11-tout-selectionner");
  });
  // 12. "Exporter vers MORVANE avec l'assistant", shown with the feature "GestionMorvane": the
  // modal assistant walked from its analysis to its folder page, the files written into a
  // folder of their own, closed by "&Terminer"; the base is saved again.
  ajouter([&] {
    IApplicationFonctionnalites* f = CommandesApplication(*Application).Fonctionnalites.get();
    ASSERT_NE(f, nullptr);
    TypeFonctionnalites fonctionnalites = f->LireFonctionnalites();
    DefinirFonctionnalite(fonctionnalites, "GestionMorvane", true);
    f->EcrireFonctionnalites(fonctionnalites);
    f->ActualiserMenuPrincipal();
  });
  ajouter([&] {
    const std::filesystem::path sortie = std::filesystem::path(Fichier).parent_path() / "morvane";
    std::filesystem::create_directories(sortie);
    bool vue = false;
    QTimer::singleShot(0, [&] {
      TFicheAssistantExportMORVANE* fiche = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = dynamic_cast<TFicheAssistantExportMORVANE*>(w); e != nullptr && e->isVisible()) fiche = e;
      if (fiche == nullptr) return;
      vue = true;
      ParcoursImage(*fiche, "12-assistant-morvane");
      for (int i = 0; i < 12 && fiche->Modele().PageCourante() != PA_ChoixRepertoire && fiche->isVisible(); ++i)
        fiche->CliquerSuivant();
      EXPECT_EQ(fiche->Modele().PageCourante(), PA_ChoixRepertoire);
      fiche->Modele().DefinirDossier(sortie.string());
      fiche->EcrireFichiers();
      ParcoursImage(*fiche, "12-assistant-morvane-ecrit");
      EXPECT_TRUE(fiche->Modele().Boutons().SuivantActif) << fiche->LabelResultat->Caption().toStdString();
      fiche->CliquerSuivant();
      if (fiche->isVisible()) fiche->close();
    });
    ASSERT_TRUE(Declencher("CmdAssistantExportMORVANE"));
    EXPECT_TRUE(vue) << "the assistant";
    EXPECT_TRUE(std::filesystem::exists(sortie / "ZOK_COURS.DBF"));
    Declencher("CmdEnregistrer");
  });
  // 13. "Lancer une simulation de répartition" opens the distribution window over the main base.
  // Its item shows on the per-teacher distribution display (step 13b, where the item itself is
  // clicked); here the step runs the Edit menu's command through the program's slot as the item does:
  // the window shows the sample's totals (no distribution service: 0h00) ready to start; its
  // start runs the distribution on the sample school through its three phases to the end, the
  // totals still 0h00 and no message; "Fermer" closes it.
  ajouter([&] {
    bool vue = false;
    QTimer::singleShot(0, [&] {
      TFicheRepartiteur* fiche = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = dynamic_cast<TFicheRepartiteur*>(w); r != nullptr && r->isVisible()) fiche = r;
      if (fiche == nullptr) return;
      vue = true;
      ParcoursImage(*fiche, "13-repartition");
      EXPECT_EQ(fiche->LabelTotaleEnseignement->Caption(), "0h00");
      EXPECT_TRUE(fiche->BtnLancer->isEnabled());
      Messages.Messages.clear();
      QTest::mouseClick(fiche->BtnLancer, Qt::LeftButton, {}, fiche->BtnLancer->rect().center());
      EXPECT_TRUE(Messages.Messages.empty()) << Messages.Messages.front().Texte;
      Messages.Messages.clear();
      EXPECT_EQ(fiche->Modele().Etape, EtapeRepartitionTerminee);
      EXPECT_TRUE(fiche->Modele().LabelTermineVisible);
      EXPECT_EQ(fiche->LabelTotaleEnseignement->Caption(), "0h00");
      EXPECT_EQ(fiche->LabelDureeAttribuee->Caption(), "0h00");
      ParcoursImage(*fiche, "13-repartition-terminee");
      QTest::mouseClick(fiche->BtnFermer, Qt::LeftButton, {}, fiche->BtnFermer->rect().center());
      if (fiche->isVisible()) fiche->close();
    });
    const TElementMenu element{.Nom = "CmdLancerSimulationRepartition"};
    EXPECT_TRUE(CommandesMenus(*Application).Prevision->LancerSimulationRepartition(TCommandeMenu{element}));
    EXPECT_TRUE(vue) << "the distribution window";
  });
  // 13b. The per-teacher distribution display of the annual work group: the sample's teachers
  // listed, the service list empty (no distribution service yet); a teacher clicked fills his
  // subjects' list or its note; on this display "Lancer une simulation de répartition" shows
  // in the Edit menu and opens the distribution window, closed again.
  // Its tab shows with the feature "RepartitionService" and the preference that shows the
  // distribution.
  ajouter([&] {
    IApplicationFonctionnalites* f = CommandesApplication(*Application).Fonctionnalites.get();
    ASSERT_NE(f, nullptr);
    TypeFonctionnalites fonctionnalites = f->LireFonctionnalites();
    DefinirFonctionnalite(fonctionnalites, "RepartitionService", true);
    f->EcrireFonctionnalites(fonctionnalites);
    TOptionsProgramme options = LireOptionsProgramme();
    options.AfficherRepartition = true;
    ASSERT_TRUE(EcrireOptionsProgramme(options));
    f->ActualiserMenuPrincipal();
    bool change = false;
    Application->GroupesDeTravail()->MettreAJourArborescence(change);
    Ecran->BVControleGroupesDeTravail->MettreAJour(false);
    Ecran->BVControleOngletsEtAffichages->MettreAJour(false);
  });
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "REPAR", "PROF")); });
  ajouter([&] {
    auto* fiche = dynamic_cast<TFicheRepartitionParProfesseur*>(Application->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr) << "the per-teacher distribution display";
    ASSERT_TRUE(fiche->ListeDesProfesseurs->isVisible());
    EXPECT_GT(LignesListe(*fiche->ListeDesProfesseurs), 0);
    // The tab's activation rebuilt the services from the sample's courses.
    EXPECT_GT(LignesListe(*fiche->ListeRegroupement), 0);
    CliquerLigne(*fiche->ListeDesProfesseurs, 1);
    ASSERT_EQ(fiche->Modele().ProfesseursSelectionnes.size(), 1u);
    EXPECT_EQ(fiche->MemoMatiere->isHidden(), !fiche->Modele().Matieres.empty());
    ParcoursImage(*Ecran, "13b-repartition-par-professeur");
    // They are deleted through the orders: the next steps start without any service.
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    std::vector<std::uint32_t> services;
    (void)PourChaqueServiceRepartitionPere(base, [&](std::uint32_t n) {
      services.push_back(n);
      return false;
    });
    ASSERT_TRUE(ExecuterSupprimerServicesRepartition(base, services));
    fiche->Modele().Actualiser();
    fiche->Rafraichir();
    EXPECT_EQ(LignesListe(*fiche->ListeRegroupement), 0);
  });
  ajouter([&] {
    QAction* item = Item("CmdLancerSimulationRepartition");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    bool vue = false;
    QTimer::singleShot(0, [&] {
      if (auto* r = FenetreVisible<TFicheRepartiteur>()) {
        vue = true;
        r->close();
      }
    });
    ASSERT_TRUE(Declencher("CmdLancerSimulationRepartition"));
    EXPECT_TRUE(vue) << "the distribution window from the menu";
  });
  // 13e. The course list of a service, from the per-teacher display: a service made through the
  // orders on two of the sample's courses; a double click on its duration cell opens the dialog
  // of its courses, one row each with its needs, closed again; the service is then deleted, the
  // next steps seeing no service.
  std::uint32_t service13e = 0;
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    ASSERT_GE(Ecole.Cours.size(), 2u);
    TypeServiceRepartition s;
    InitialiserServiceRepartition(base, s);
    s.Matiere = TCours::GetMatiere(base, Ecole.Cours[0]);
    s.DureeService = 2.0 / 24;
    // The first course's teacher is the wished one, on both links.
    const std::vector<std::uint32_t> profs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
        base, Ecole.Cours[0], GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere());
    ASSERT_FALSE(profs.empty());
    s.ProfInitial = profs.front();
    TResultatParCode* r = nullptr;
    const auto refus = [&r] { return r != nullptr ? r->Message() : std::string(); };
    ASSERT_TRUE(ExecuterCreerServiceRepartitionSurModele(base, s, &r)) << refus();
    service13e = TypeQo::ArticleCourant(TableServicesRepartition(base)->Curseur());
    // Two courses of that teacher.
    std::vector<std::uint32_t> siens;
    for (const std::uint32_t c : Ecole.Cours)
      if (siens.size() < 2 && TRelationCoursRessource::Existe(base, c, GenreProfesseur, profs.front())) siens.push_back(c);
    ASSERT_EQ(siens.size(), 2u);
    for (const std::uint32_t cours : siens) {
      TypeRelationServiceRepartCours l;
      l.ServiceRepart = service13e;
      l.Cours = cours;
      l.Professeur = profs.front();
      l.DureeCours = 1.0 / 24;
      l.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
      ASSERT_TRUE(ExecuterCreerRelationServiceRepartCoursSurModele(base, l, &r)) << refus();
    }
    auto* fiche = dynamic_cast<TFicheRepartitionParProfesseur*>(Application->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr) << "the per-teacher distribution display";
    fiche->Modele().Actualiser();
    fiche->Rafraichir();
    TBVSkinListe& liste = *fiche->ListeRegroupement;
    ASSERT_EQ(LignesListe(liste), 1);
    int lignes = -1;
    std::string besoins, professeur;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        TCadreListeCoursServiceRepartition* cadre = nullptr;
        for (QWidget* enfant : w->isVisible() ? w->findChildren<QWidget*>() : QList<QWidget*>{})
          if (cadre == nullptr) cadre = dynamic_cast<TCadreListeCoursServiceRepartition*>(enfant);
        if (cadre == nullptr) continue;
        lignes = LignesListe(*cadre->FListeCours);
        if (!cadre->Liste.Lignes.empty()) {
          besoins = cadre->Liste.Lignes[0].TexteBesoins;
          professeur = cadre->Liste.Lignes[0].TexteProfesseur;
        }
        ParcoursImage(*w, "13e-cours-du-service");
        w->close();
      }
    });
    const TRect rangee = liste.RectangleDeCellule(0, liste.FixedRows());
    const QPoint point(liste.XColonneNommee("ColDureeService") + liste.GetLargeurColonneNommee("ColDureeService") / 2,
                       VersQRect(rangee).center().y());
    QTest::mouseClick(liste.ListeInterne(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(liste.ListeInterne(), Qt::LeftButton, {}, point);
    QCoreApplication::processEvents();
    EXPECT_EQ(lignes, 2) << "the dialog of the service's courses";
    EXPECT_FALSE(besoins.empty());
    EXPECT_NE(besoins, "0h00") << "the teacher's course brings its hours";
    EXPECT_FALSE(professeur.empty()) << "the wished teacher";
    ASSERT_TRUE(ExecuterSupprimerServicesRepartition(base, {service13e}, &r)) << refus();
    fiche->Modele().Actualiser();
    fiche->Rafraichir();
    EXPECT_EQ(LignesListe(liste), 0);
  });
  // 13c. The per-discipline distribution display beside it: the sample's teachers have no
  // discipline and no service is given, so it lists nothing and its totals are 0h00.
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "REPAR", "DISCIPLINE")); });
  ajouter([&] {
    auto* fiche = dynamic_cast<TFicheRepartitionParDiscipline*>(Application->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr) << "the per-discipline distribution display";
    ASSERT_TRUE(fiche->ListeInfosDiscipline->isVisible());
    EXPECT_EQ(fiche->Modele().Cumuls[1][1], "0h00");
    EXPECT_TRUE(fiche->ListeServices->isHidden());
    ParcoursImage(*Ecran, "13c-repartition-par-discipline");
  });
  // 13d. The teaching team display with the distribution's class list: the sample's classes
  // listed; a class clicked there becomes the one shown, its title naming it (no service yet:
  // no row, a total of 0h00).
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "REPAR", "LIBRE")); });
  ajouter([&] {
    auto* fiche = dynamic_cast<TFicheRepartitionEquipePedagogique*>(Application->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr) << "the teaching team display";
    TBVSkinListe* classes = nullptr;
    for (TBVSkinListe* l : ListesVisibles())
      if (l != fiche->ListeInfosClasse) classes = l;
    ASSERT_NE(classes, nullptr) << "the distribution's class list";
    EXPECT_GT(LignesListe(*classes), 0);
    CliquerLigne(*classes, 1);
  });
  ajouter([&] {
    auto* fiche = dynamic_cast<TFicheRepartitionEquipePedagogique*>(Application->FicheAffichageCourante());
    ASSERT_NE(fiche, nullptr);
    int nombre = 0;
    const std::uint32_t classe = TFicheRepartitionEquipePedagogique::ClasseSelectionnee(nombre);
    ASSERT_NE(classe, 0u) << nombre << " classes selected";
    EXPECT_EQ(fiche->Modele().Classe, classe);
    EXPECT_FALSE(fiche->PanelTotal->isHidden());
    ParcoursImage(*Ecran, "13d-equipe-pedagogique");
  });
  // 14. "Extraire les cours complexes" from the Extract menu on the course list: the rows are
  // the courses (children shown with their fathers) with more than one teacher, class or
  // class part over the year, and only they are extracted.
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "COURS", "LISTE")); });
  ajouter([&] { Declencher("CmdExtraireCoursComplexes"); });
  ajouter([&] {
    ParcoursImage(*Ecran, "14-cours-complexes");
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    std::size_t complexes = 0;
    for (const std::uint32_t c : Ecole.Cours) {
      if (TCours::EstFils(base, c)) continue;
      bool plusieurs = false;
      for (const std::uint8_t genre : {std::uint8_t{0}, std::uint8_t{2}, std::uint8_t{3}})
        plusieurs = plusieurs || TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, c, genre, annee) > 1;
      EXPECT_EQ(TCours::GetEstExtrait(base, c) != 0, plusieurs) << c;
      if (plusieurs) complexes += 1 + TCours::GetCoursFils(base, c).size();
    }
    EXPECT_GT(complexes, 0u);
    const std::vector<TBVSkinListe*> listes = ListesVisibles();
    ASSERT_EQ(listes.size(), 1u);
    EXPECT_EQ(LignesListe(*listes[0]), static_cast<int>(complexes));
  });
  // 15. The forecast structure display, shown with the features "PrevisionServices" and
  // "PrevisionnelDeStructures": the sample has no MEF with a level, so the window opens on
  // empty lists and says the MEF need one; its print says there is nothing to print; its
  // calculation dialog opens and finds nothing to calculate. The base is saved again.
  ajouter([&] {
    IApplicationFonctionnalites* f = CommandesApplication(*Application).Fonctionnalites.get();
    ASSERT_NE(f, nullptr);
    TypeFonctionnalites fonctionnalites = f->LireFonctionnalites();
    DefinirFonctionnalite(fonctionnalites, "PrevisionServices", true);
    DefinirFonctionnalite(fonctionnalites, "PrevisionnelDeStructures", true);
    EXPECT_EQ(Onglet(*Ecran->BVControleGroupesDeTravail, "PRER"), nullptr) << "the feature is off";
    f->EcrireFonctionnalites(fonctionnalites);
    f->EcrireFonctionnalitesEffectives(fonctionnalites);
    // Applied as the feature settings apply it: the work groups they allow show at once.
    AppliquerFonctionnalites(*f);
    // The current display, activated again, is hosted on the event loop.
    Kit->AvancerHorloge(200);
    QCoreApplication::processEvents();
    EXPECT_NE(Onglet(*Ecran->BVControleGroupesDeTravail, "PRER"), nullptr) << "the forecast work group";
  });
  ajouter([&] {
    Messages.Messages.clear();
    const char* groupe = Onglet(*Ecran->BVControleGroupesDeTravail, "PRER") != nullptr ? "PRER" : "PREV";
    // The new work group becomes current on the kit's clock.
    (void)Cliquer(*Ecran->BVControleGroupesDeTravail, groupe);
    for (int i = 0; i < 40 && !Onglet(*Ecran->BVControleGroupesDeTravail, groupe)->Objet->EstCourant(); ++i) {
      Kit->AvancerHorloge(10);
      QCoreApplication::processEvents();
    }
    ASSERT_TRUE(Afficher(groupe, "BPREV", "PREV"));
    TFicheStructurePRV* fiche = nullptr;
    // The display lends its main panel to the main window.
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheStructurePRV*>(w); f != nullptr && f->PanelStructurePRV->isVisible()) fiche = f;
    ASSERT_NE(fiche, nullptr) << "the structure window";
    ParcoursImage(*Ecran, "15-structure-previsionnelle");
    EXPECT_EQ(fiche->ListeEffectif->RowCount(), fiche->ListeEffectif->FixedRows());
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, TraduireOuCle("FicStructurePRVVousDevezAffecterNiveauAuxMEF"));
    Messages.Messages.clear();
    (void)Application->ImpressionsApplication().OuvrirImpression(std::string(groupe) + ".BPREV.PREV", nullptr);
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
    Messages.Messages.clear();
    // The calculation button opens its dialog: without a row, neither the box nor the warning.
    bool calcul = false;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<TFicheCalculNombreStructures*>(w); d != nullptr && d->isVisible()) {
          calcul = true;
          EXPECT_FALSE(d->LabelErreur->isVisible());
          ParcoursImage(*d, "15-calcul-nombre-structures");
          d->BtnCalculerClick();
        }
    });
    ASSERT_TRUE(fiche->BtnCalculNombreStructures->isEnabled());
    fiche->BtnCalculNombreStructures->OnClick(fiche->BtnCalculNombreStructures);
    EXPECT_TRUE(calcul);
    EXPECT_TRUE(Messages.Messages.empty());
    Declencher("CmdEnregistrer");
  });
  // 16. The MEF list of the forecast work group: the sample has no MEF, so the list shows its
  // creation row alone, "< Nouveau MEF >".
  ajouter([&] { ASSERT_TRUE(Afficher("PRER", "MEF", "LISTE")); });
  ajouter([&] {
    ParcoursImage(*Ecran, "16-liste-mef");
    // The list form lends its list to the display.
    bool faite = false;
    for (QWidget* w : QApplication::allWidgets()) faite = faite || dynamic_cast<TFicheListeMEF*>(w) != nullptr;
    EXPECT_TRUE(faite) << "the MEF list";
    const std::vector<TBVSkinListe*> listes = ListesVisibles();
    ASSERT_EQ(listes.size(), 1u);
    EXPECT_EQ(LignesListe(*listes[0]), 0) << "no MEF: the creation row alone, below the titles";
  });
  // 16b. Two MEF made by their orders, the first given to a class, both selected and deleted
  // with the list's delete request: one question, the refusal told for the MEF with a class,
  // which stays alone and selected; its class taken off, it goes in turn and the list is empty.
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerMEF(base, "M1", "", "", "Seconde", true, &r));
    const std::uint32_t garde = NumeroCourantTable(TMEF::Table(base));
    ASSERT_TRUE(CreerMEF(base, "M2", "", "", "Premiere", true, &r));
    ASSERT_TRUE(CreerLien(GenreRelationClasseMEF, base, Ecole.Classes.at(0), garde, 0, &r, 0));
    TFicheListeMEF* fiche = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheListeMEF*>(w); f != nullptr && f->Liste()->isVisible()) fiche = f;
    ASSERT_NE(fiche, nullptr);
    fiche->Actualiser(0);
    TBVSkinListe& l = *fiche->Liste();
    ASSERT_EQ(LignesListe(l), 2);
    l.ViderSelection();
    l.SelectionnerLigne(1);
    l.SelectionnerLigne(2);
    fiche->Selection();
    Messages.Messages.clear();
    Messages.Reponses = {mrYes, mrOk};
    l.SurSuppression(&l);
    ASSERT_EQ(Messages.Messages.size(), 2u);
    EXPECT_EQ(Messages.Messages[1].Boutons, MDBOk);
    EXPECT_EQ(LignesListe(l), 1);
    EXPECT_EQ(fiche->MEFsSelectionnes(), std::vector<std::uint32_t>{garde});
    ParcoursImage(*Ecran, "16-liste-mef-suppression");
    const std::uint32_t lien = NumeroLien(GenreRelationClasseMEF, base, Ecole.Classes.at(0), garde);
    ASSERT_TRUE(SupprimerLien(GenreRelationClasseMEF, base, lien, &r, 0));
    Messages.Messages.clear();
    Messages.Reponses = {mrYes};
    l.SurSuppression(&l);
    EXPECT_EQ(Messages.Messages.size(), 1u);
    EXPECT_FALSE(TMEF::Existe(base, garde));
    EXPECT_EQ(LignesListe(l), 0);
    Messages.Messages.clear();
  });
  // 17. The forecast classes' tab shows their list: a forecast class made by its procedure (as
  // an import makes them), the list refreshed; Edit > "Tout sélectionner" chooses it, and the
  // services display beside the list shows it.
  ajouter([&] { ASSERT_TRUE(Afficher("PRER", "CLASSEPREV", "SERV")); });
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    ASSERT_TRUE(CreerClassePrev(base, "2NDE A"));
    TAffichageApp* a = Application->AffichageCourant();
    ASSERT_TRUE(a != nullptr && a->Genre < SelectionsParGenre().size());
    ASSERT_NE(SelectionsParGenre()[a->Genre].ListeCourante, nullptr);
    SelectionsParGenre()[a->Genre].ListeCourante->Actualiser(0);
    TBVSkinListe* liste = ListeAffichage();
    ASSERT_NE(liste, nullptr) << "the forecast class list";
    EXPECT_EQ(LignesListe(*liste), 1);
  });
  ajouter([&] { ASSERT_TRUE(Declencher("CmdToutSelectionner")); });
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    ASSERT_EQ(InfosAffichageClassePrev(base).Selection.size(), 1u);
    TFicheAffServiceClassePrev* services = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffServiceClassePrev*>(w)) services = f;
    ASSERT_NE(services, nullptr) << "the services display";
    services->Actualiser(0);
    EXPECT_TRUE(services->PanelFond->isVisible());
    ParcoursImage(*Ecran, "17-classes-previsionnelles");
  });
  // 18. The needs against means of the forecast work group: the sample has no forecast
  // structure, so no discipline needs an hour; every total is 0 and the B total shows a zero.
  ajouter([&] { ASSERT_TRUE(Afficher("PRER", "TRMD", "TRMD")); });
  ajouter([&] {
    TFicheBesoinsMoyens* fiche = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheBesoinsMoyens*>(w); f != nullptr && f->PanelAffichagePrevisionTRMD->isVisible())
        fiche = f;
    ASSERT_NE(fiche, nullptr) << "the needs against means window";
    ParcoursImage(*Ecran, "18-besoins-moyens");
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const TTableTRMD* table = fiche->Table();
    ASSERT_NE(table, nullptr);
    for (const TLigneTRMD& l : table->Lignes()) {
      EXPECT_EQ(l.Discipline, 0u) << "only the empty discipline's row";
      EXPECT_EQ(l.BesoinsPonderes, TDuree());
    }
    const TTotauxTRMD& t = table->Totaux();
    for (const TDuree d : {t.BesoinsPonderes, t.AHE, t.B, t.HSA, t.D, t.P, t.PMoinsRestitution, t.T})
      EXPECT_EQ(d, TDuree());
    EXPECT_EQ(t.PostesProvisoires, 0u);
    EXPECT_EQ(table->TexteTotal(base, ColTRMDB), TexteDureeTRMD(base, TDuree()));
    EXPECT_FALSE(table->TexteTotal(base, ColTRMDB).empty());
    EXPECT_EQ(fiche->ListeTRMD->RowCount(), fiche->ListeTRMD->FixedRows() + static_cast<int>(table->Nombre()));
  });
  // 19. The services by class of the forecast work group: the preparation's class list shows
  // the sample's classes beside the service preparation; a click on the first class's row
  // makes it the class display's selection and the preparation shows that class's title.
  ajouter([&] { ASSERT_TRUE(Afficher("PRER", "SPC", "SERV")); });
  ajouter([&] {
    TFichePreparationListeClasse* classes = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFichePreparationListeClasse*>(w); f != nullptr && f->PanelPreparationFenetreClasses->isVisible())
        classes = f;
    ASSERT_NE(classes, nullptr) << "the preparation's class list";
    TBVSkinListe& liste = *classes->Liste();
    for (const std::uint32_t c : Ecole.Classes) EXPECT_GE(classes->LigneDElement(ElementClasse(c)), liste.FixedRows()) << c;
    int premiere = -1;
    for (int r = liste.FixedRows(); r < liste.RowCount() && premiere < 0; ++r)
      if (const std::uint32_t e = classes->ElementDeLigne(r); e != 0 && !EstElementNiveau(e)) premiere = r;
    ASSERT_GE(premiere, 0);
    const std::uint32_t classe = ClasseDElement(classes->ElementDeLigne(premiere));
    QWidget* interne = liste.ListeInterne();
    const TRect cellule = liste.RectangleDeCellule(0, premiere);
    QTest::mouseClick(interne, Qt::LeftButton, {}, QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
    QCoreApplication::processEvents();
    TypeTableauIndices choisies;
    (void)RessourcesSelectionnees(3, choisies);
    ASSERT_EQ(choisies.Nombre(), 1u);
    EXPECT_EQ(choisies.Element(1), classe);
    TFichePreparationService* preparation = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFichePreparationService*>(w); f != nullptr && f->PanelFenetreServicesPRV->isVisible())
        preparation = f;
    ASSERT_NE(preparation, nullptr) << "the service preparation beside the list";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const QString nom = QString::fromStdString(TAccesClasses::GetNom(base, classe));
    EXPECT_TRUE(preparation->PanelTitreServicesPRV->Caption().contains(nom)) << preparation->PanelTitreServicesPRV->Caption().toStdString();
    ParcoursImage(*Ecran, "19-preparation-services");
  });
  // A feature switched on as the feature settings apply it: the work groups it allows show at
  // once, and the current display, activated again, is hosted on the event loop.
  const auto activerFonctionnalite = [&](const char* cle) {
    IApplicationFonctionnalites* f = CommandesApplication(*Application).Fonctionnalites.get();
    ASSERT_NE(f, nullptr);
    TypeFonctionnalites fonctionnalites = f->LireFonctionnalites();
    DefinirFonctionnalite(fonctionnalites, cle, true);
    f->EcrireFonctionnalites(fonctionnalites);
    f->EcrireFonctionnalitesEffectives(fonctionnalites);
    AppliquerFonctionnalites(*f);
    Kit->AvancerHorloge(200);
    QCoreApplication::processEvents();
  };
  // The first Monday two weeks or more after the base's school year starts.
  const auto lundiDeLAnnee = [](TNetBase* base) {
    double d = std::floor(GrilleDeBase(base).DebutAnnee) + 14;
    while (platform::JourDeLaSemaine(d) != 2) d += 1;
    return d;
  };
  // 20. The subject-pole planning beside the teachers' pole list, shown with the feature
  // "GestionPoleDisciplinaire" (off in the sample) applied as the feature settings apply it: with
  // no pole chosen the planning asks for one; the list's first default pole clicked becomes the
  // planning's pole, with the choice of its teachers offered.
  ajouter([&] { activerFonctionnalite("GestionPoleDisciplinaire"); });
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "PROF", "POLE")); });
  ajouter([&] {
    TFichePlanningPole* planning = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* p = dynamic_cast<TFichePlanningPole*>(w)) planning = p;
    ASSERT_NE(planning, nullptr) << "the pole planning";
    planning->Actualiser(0);
    EXPECT_EQ(planning->Etat().Pole, 0u);
    EXPECT_FALSE(planning->Etat().BoutonProfesseur);
    const std::vector<TBVSkinListe*> listes = ListesVisibles();
    ASSERT_FALSE(listes.empty());
    ASSERT_GT(LignesListe(*listes[0]), 0) << "the default poles";
    CliquerLigne(*listes[0], 1);
    planning->Actualiser(0);
    EXPECT_NE(planning->Etat().Pole, 0u);
    EXPECT_TRUE(planning->Etat().BoutonProfesseur);
    ParcoursImage(*Ecran, "20-planning-pole");
  });
  // 21. The council sessions: with the feature "GestionConseils" the councils work group's
  // sessions list shows no session; its creation row opens the session dialog, which creates
  // the session "Trimestre 1" from the grid day's first hour with every slot timed; the list
  // then shows it.
  ajouter([&] { activerFonctionnalite("GestionConseils"); });
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "CONS", "LISTE")); });
  ajouter([&] {
    TFicheListeSessionsEtConseils* sessions = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeSessionsEtConseils*>(w); l != nullptr && l->PanelFenetreSessionsEtConseils->isVisible())
        sessions = l;
    ASSERT_NE(sessions, nullptr) << "the sessions list";
    ASSERT_EQ(LignesListe(*sessions->ListeSessions), 0);
    EXPECT_FALSE(sessions->BtnModifier->isEnabled());
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const double lundi = lundiDeLAnnee(base);
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      auto* fiche = d != nullptr ? dynamic_cast<TFicheSession*>(d->Cadre()) : nullptr;
      ASSERT_NE(fiche, nullptr) << "the session dialog";
      fiche->EditLibelleSessionConseil->setText("Trimestre 1");
      fiche->DateEditDebut->SetDate(lundi);
      fiche->DateEditFin->SetDate(lundi + 4);
      TModeleDialogueSession& m = *fiche->ModeleSession();
      m.ChoisirDebut(0);
      // Slots the grid gives no time are timed by hand, one course hour from 8:00 each.
      for (std::uint32_t k = 0; k < m.N(); ++k)
        for (const std::uint8_t bord : {HoraireDebutPlage, HoraireFinPlage})
          if (m.Horaire(k, bord) <= 0)
            m.SaisirHoraire(k, bord, TexteHoraire((8 * 60 + 60.0 * (k + bord) / m.S()) / 1440), true);
      fiche->Rafraichir();
      ParcoursImage(*d, "21-sessions-conseils-dialogue");
      d->Bouton(BVBOK)->Cliquer();
    });
    ASSERT_TRUE(sessions->Modele().CreerSession());
    sessions->Actualiser(0);
    QCoreApplication::processEvents();
    const std::uint32_t cree = TSessionConseil::Chercher(base, "Trimestre 1");
    ASSERT_NE(cree, 0u);
    ASSERT_EQ(LignesListe(*sessions->ListeSessions), 1);
    EXPECT_EQ(sessions->SessionDeLigne(sessions->ListeSessions->FixedRows()), cree);
    EXPECT_TRUE(sessions->BtnModifier->isEnabled()) << "the new session is the current one";
    ParcoursImage(*Ecran, "21-sessions-conseils");
  });
  // 22. The meeting sessions: with the feature "GestionRencontre" the meetings work group's
  // sessions list shows no session; its creation row opens the session dialog, which creates
  // "Soirée 1" on a Monday from 17:00 for two hours; the new session is current and a class
  // added to it shows under the sessions. Meetings need students managed one by one and
  // guardians: the school gets its first student, "Martin", with one guardian.
  std::uint32_t eleveRencontres = 0;
  ajouter([&] {
    activerFonctionnalite("GestionRencontre");
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    ASSERT_TRUE(EssayerDansTransaction(base, [&] {
      return ReglageReussi(SetGestionEleves(Application->Contexte(), dynamic_cast<TNetBaseZoK*>(base)->Infos(), true));
    }));
    TResultatParCode* r = nullptr;
    TypeEleve eleve = TEleve::Vierge(base);
    EcrireTexteCourt(&eleve.Nom, LongueurNomEleve, "Martin");
    ASSERT_TRUE(TEleve::CreerSurModele(base, eleve, &r, 0));
    TypeResponsablesEleve re;
    re.Eleve = eleveRencontres = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    ASSERT_TRUE(CreerResponsable(base, "Martin", "Paul", "1 rue des Lilas", CiviliteVide(base), &r, 0));
    re.Responsable1 = TypeQo::ArticleCourant(TAccesResponsables::Table(base)->Curseur());
    ASSERT_TRUE(CreerResponsablesEleveSurModele(base, re, &r));
    delete r;
    ASSERT_NE(Rencontres(), nullptr) << "the program answers the meetings work group";
    EXPECT_TRUE(Rencontres()->VerifierConditionsRencontres());
  });
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "SESS", "LISTE")); });
  ajouter([&] {
    TFicheListeSessionRencontre* sessions = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeSessionRencontre*>(w); l != nullptr && l->PanelListeSessionRencontre->isVisible())
        sessions = l;
    ASSERT_NE(sessions, nullptr) << "the meeting sessions list";
    ASSERT_EQ(LignesListe(*sessions->ListeSessions), 0);
    EXPECT_TRUE(sessions->PanelFenetreClasseRencontre->isHidden());
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const double lundi = lundiDeLAnnee(base);
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      auto* fiche = d != nullptr ? dynamic_cast<TFicheCreationSessionRencontre*>(d->Cadre()) : nullptr;
      ASSERT_NE(fiche, nullptr) << "the meeting session dialog";
      fiche->EditLibelle->setText("Soirée 1");
      fiche->CalendrierSession->SetDate(lundi);
      fiche->Modele()->ChoisirJour(lundi);
      fiche->Rafraichir();
      ParcoursImage(*d, "22-sessions-rencontres-dialogue");
      d->Bouton(BVBOK)->Cliquer();
    });
    ASSERT_TRUE(sessions->Modele().CreerSession());
    sessions->Actualiser(0);
    const std::uint32_t cree = SessionRencontreCourante(base);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(TSessionRencontre::GetLibelle(base, cree), "Soirée 1");
    ASSERT_EQ(LignesListe(*sessions->ListeSessions), 1);
    EXPECT_EQ(sessions->SessionDeLigne(sessions->ListeSessions->FixedRows()), cree);
    ASSERT_TRUE(sessions->ModeleClasses().AjouterClasses({Ecole.Classes[0]}));
    sessions->Actualiser(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(sessions->PanelFenetreClasseRencontre->isHidden());
    EXPECT_EQ(LignesListe(*sessions->ListeClasseSession), 1);
    ParcoursImage(*Ecran, "22-sessions-rencontres");
  });
  // 23. The meeting list: a meeting of the current session placed at 17:30 is listed by the
  // meetings tab's list with its start, and selecting it fills the meeting card's contents.
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t session = SessionRencontreCourante(base);
    ASSERT_NE(session, 0u);
    TResultatParCode* r = nullptr;
    std::uint32_t rencontre = 0;
    // The school's student, made when meetings were enabled.
    const std::uint32_t numeroEleve = eleveRencontres;
    ASSERT_NE(numeroEleve, 0u);
    ASSERT_TRUE(CreerRencontre(base, session, numeroEleve, Ecole.Professeurs[0], &r, 0, &rencontre));
    EXPECT_TRUE(ModifierRencontreNumero(base, rencontre, "Place", 1050, &r, 0));
    EXPECT_TRUE(ModifierRencontreNumero(base, rencontre, "Etat", EtatRencontrePlacee, &r, 0));
    delete r;
    ASSERT_TRUE(Afficher("RENC", "RENC", "LISTE"));
  });
  ajouter([&] {
    TFicheListeRencontre* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeRencontre*>(w); l != nullptr && l->PanelListeRencontre->isVisible()) liste = l;
    ASSERT_NE(liste, nullptr) << "the meeting list";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    liste->Actualiser(0);
    QCoreApplication::processEvents();
    ASSERT_GE(LignesListe(*liste->ListeRencontres), 1);
    const TypeLigneRencontre& premiere = liste->Modele().Ligne(0);
    TBVSkinListe& l = *liste->ListeRencontres;
    l.SelectionnerLigne(1);  // the selection counts the data rows from 1, under the header rows
    if (l.SurSelection) l.SurSelection(&l);
    EXPECT_EQ(ContexteRencontres(base).ContenuFicheRencontre.Rencontres(), std::vector<std::uint32_t>{premiere.Rencontre});
    ParcoursImage(*Ecran, "23-liste-rencontres");
    // The meeting card sums the selected meeting up, in the application's skin colours.
    ASSERT_TRUE(FicheRencontreExisteProgramme());
    TFicheRencontre& carte = FicheRencontreProgramme();
    EXPECT_TRUE(carte.isVisible());
    EXPECT_EQ(carte.GetBVSkinData(), Application->SkinPrincipale());
    if (TBVbsSkinData* skin = carte.GetBVSkinData()) EXPECT_EQ(carte.Couleur(), skin->SkinJeuxCouleurs().Legere);
    ParcoursImage(carte, "23-fiche-rencontre");
  });
  // 24. The council planning: the first class's council of "Trimestre 1", made and placed on
  // the second step of the first day through the orders, shows as a card in the councils work
  // group's planning, one column per open day; chosen alone on the council card, a second
  // click on it starts its placement and the free steps take their light colour.
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t session = TSessionConseil::Chercher(base, "Trimestre 1");
    ASSERT_NE(session, 0u);
    TParamCreationConseil p;
    p.Session = session;
    p.AvecTouteLEquipe = true;
    p.Classes = {Ecole.Classes[0]};
    TResultatParCode* r = nullptr;
    std::vector<std::uint32_t> crees;
    ASSERT_TRUE(CreerNouveauxConseils(base, p, &r, &crees)) << (r != nullptr ? r->Message() : "");
    ASSERT_EQ(crees.size(), 1u);
    const std::uint32_t cours = TConseilDeClasse::CoursDe(base, crees[0]);
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(base, cours, c));
    ASSERT_TRUE(ModifierEtatConseilPlaceEtDureeConseilCours(base, cours, EC_Pose, 1, c.Duree, &r));
    delete r;
  });
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "CONS", "PLANNING")); });
  ajouter([&] {
    TFicheAffichagePlanningConseil* planning = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffichagePlanningConseil*>(w);
          f != nullptr && f->PanelAffichagePlanningConseil->isVisible())
        planning = f;
    ASSERT_NE(planning, nullptr) << "the council planning";
    TPlanningConseils& g = *planning->Grille;
    ASSERT_TRUE(g.isVisible());
    EXPECT_EQ(g.ColCount(), 5);
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t session = TSessionConseil::Chercher(base, "Trimestre 1");
    const std::vector<std::uint32_t> conseils = TConseilDeClasse::DeSession(base, session);
    ASSERT_EQ(conseils.size(), 1u);
    ASSERT_EQ(g.Cartes().size(), 1u);
    EXPECT_EQ(g.Cartes()[0]->Carte.Ligne, 1u);
    EXPECT_FALSE(g.Cartes()[0]->Texte.isEmpty()) << "the class's name";
    ParcoursImage(*Ecran, "24-planning-conseils");
    // A first click on the card shows the council card, moved off the council it covered.
    TFicheConseils& fiche = FicheConseilsApplication();
    fiche.move(g.RectangleConseilEcran(conseils[0]).center());
    g.SelectionnerBloc(CarteConseil, conseils[0], false, false);
    ASSERT_TRUE(fiche.isVisible()) << "the council card beside the planning";
    EXPECT_EQ(fiche.Contenu().Conseils, conseils);
    EXPECT_FALSE(fiche.frameGeometry().intersects(g.RectangleConseilEcran(conseils[0])));
    ParcoursImage(fiche, "24-planning-conseils-fiche");
    TypeOccupationConseils& contenu = OccupationConseilsDeBase(Application->Contexte(), base->GetNumero());
    contenu.Initialiser(base, session);
    contenu.AjouterConseil(conseils[0], true);
    planning->Actualiser(1);
    g.SelectionnerBloc(CarteConseil, conseils[0], false, false);
    EXPECT_TRUE(g.ModePlacement());
    // The councils calculation proposes a step where no mandatory teacher is held.
    ASSERT_LT(g.PlaceProposee(), g.Geometrie().PlacesSession());
    EXPECT_EQ(ResumePlacePlanning(g.Contenu(), g.PlaceProposee()).Premier, 0u);
    QCoreApplication::processEvents();
    ParcoursImage(*Ecran, "24-planning-conseils-placement");
    // Left placing, the council chosen alone shows its teachers' hindering courses beside it.
    g.MasquerBlocsFlottants();
    const auto genants = std::count_if(g.Cartes().begin(), g.Cartes().end(),
                                       [](const auto& c) { return c->Carte.Genre == CarteCoursGenant && c->isVisible(); });
    EXPECT_GT(genants, 0);
    ParcoursImage(*Ecran, "24-planning-conseils-genants");
    g.Echapper();
    EXPECT_FALSE(g.ModePlacement());
  });
  // 25. The alignment list of the preparation work group: every class of the base has its
  // column; a click on a box selects its service (none in the sample: the grid then has no
  // subject row) and the main button stays off with fewer than two services.
  ajouter([&] { ASSERT_TRUE(Afficher("PRER", "ALIGN", "SERV")); });
  ajouter([&] {
    TFicheAlignementClasse* alignements = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAlignementClasse*>(w); f != nullptr && f->PanelFond->isVisible()) alignements = f;
    ASSERT_NE(alignements, nullptr) << "the alignment list";
    ASSERT_NE(alignements->Liste(), nullptr);
    const TListeAlignement& liste = *alignements->Liste();
    for (const std::uint32_t c : Ecole.Classes)
      EXPECT_NE(std::find(liste.Grille().Classes.begin(), liste.Grille().Classes.end(), c), liste.Grille().Classes.end()) << c;
    EXPECT_FALSE(alignements->BtnAligner->isEnabled());
    EXPECT_EQ(alignements->ComboNiveau->currentIndex(), 0);
    ParcoursImage(*Ecran, "25-alignements");
  });
  // 26. The council participant lists: the staff tab of the councils work group opens on all
  // participants and lists a member of staff made by the orders; the participants of the current session, which has no council, are nobody.
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "PERSONNEL", "LISTE")); });
  ajouter([&] {
    TFicheListeParticipantsConseil* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeParticipantsConseil*>(w); l != nullptr && l->PanelFenetre->isVisible())
        liste = l;
    ASSERT_NE(liste, nullptr) << "the staff list of the councils";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TResultatParCode* r = nullptr;
    std::uint32_t personnel = 0;
    ASSERT_TRUE(CreerAutreParticipantConseil(base, "Lefèvre", "Anne", &r, 0, &personnel));
    delete r;
    // The list opens on all participants: the new member of staff.
    ASSERT_TRUE(liste->Choix().Modele().TousActif);
    ASSERT_TRUE(liste->Choix().Modele().TousCoche);
    liste->Actualiser(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(LignesListe(*liste->ListeParticipants), 1);
    const std::uint32_t n = liste->RangeeDeLigne(liste->ListeParticipants->FixedRows());
    EXPECT_EQ(liste->Contenu().NomLigne(n), "Lefèvre");
    ParcoursImage(*Ecran, "26-participants-conseils");
    // Selected, the member of staff is the staff sheet's.
    liste->ListeParticipants->SelectionnerLigne(liste->ListeParticipants->FixedRows());
    liste->ListeParticipants->SurSelection(liste->ListeParticipants);
    QCoreApplication::processEvents();
    const TypeTableauIndices& choisis = SelectionsParGenre()[GenreSelectionPersonnels].Selection;
    ASSERT_EQ(choisis.Nombre(), 1u);
    EXPECT_EQ(choisis.Elements()[0], (4u << 16) | personnel) << "an other participant's packed element";
    ParcoursImage(*Ecran, "26-participants-conseils-fiche");
    // The session's participants: nobody, the session has no council.
    liste->Choix().RadioButtonSessionNumero->OnClick(liste->Choix().RadioButtonSessionNumero);
    liste->Actualiser(0);
    EXPECT_EQ(LignesListe(*liste->ListeParticipants), 0) << "the session has no council";
    EXPECT_NE(ContexteSessionsConseil(base).SessionConseilCourante, 0u);
    // Back on all participants with the member of staff selected, File > Imprimer opens the
    // participants print over this list's selection.
    liste->Choix().RadioButtonTous->OnClick(liste->Choix().RadioButtonTous);
    liste->Actualiser(0);
    liste->ListeParticipants->SelectionnerLigne(liste->ListeParticipants->FixedRows());
    // (The dialog's header cannot join this file's: it is found by its class name; refused, it
    // would not show and its message would.)
    Ensuite([&] {
      QWidget* fiche = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && std::string_view(typeid(*w).name()).find("TFicheImpConseilAutreParticipant") != std::string_view::npos)
          fiche = w;
      ASSERT_NE(fiche, nullptr) << "no participants print window";
      // Its column organiser offers the columns of the councils work group's staff list.
      int colonnes = 0;
      for (QWidget* w : fiche->findChildren<QWidget*>())
        if (auto* t = dynamic_cast<TBVSkinTransfert*>(w); t != nullptr && t->ListeOrigine() && t->ListeDestination())
          colonnes += LignesListe(*t->ListeOrigine()) + LignesListe(*t->ListeDestination());
      EXPECT_GT(colonnes, 0) << "the column organiser is empty";
      ParcoursImage(*fiche, "26-participants-conseils-impression");
      fiche->close();
    });
    Declencher("CmdImprimer1");
  });
  // The Edit menu offers the removal of the staff selected; "Tout sélectionner" selects the
  // list's rows and gives them to the displays.
  ajouter([&] {
    QAction* supprimer = Item("CmdSupprimerLesPersonnelsConseils");
    ASSERT_NE(supprimer, nullptr);
    EXPECT_TRUE(supprimer->isVisible());
    EXPECT_TRUE(supprimer->isEnabled());
    ViderSelectionGenre(GenreSelectionPersonnels);
  });
  ajouter([&] {
    ASSERT_TRUE(Declencher("CmdToutSelectionner"));
    EXPECT_EQ(SelectionsParGenre()[GenreSelectionPersonnels].Selection.Nombre(), 1u);
  });
  // 27. The staff member's unavailabilities for the session: the display beside the staff list
  // shows the session's days; a drag over the first two places of the first day marks them.
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "PERSONNEL", "INDISPO")); });
  ajouter([&] {
    TFicheAffichageIndispoProf* indispo = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffichageIndispoProf*>(w); f != nullptr) indispo = f;
    ASSERT_NE(indispo, nullptr) << "the participants' unavailability display";
    indispo->Actualiser(1);
    ASSERT_TRUE(indispo->Grille->isVisible()) << indispo->PanelMessageAffichageIndispoProf->text().toStdString();
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t session = ContexteSessionsConseil(base).SessionConseilCourante;
    const std::uint32_t personnel = TAutreParticipantConseil::ChercherNomPrenom(base, "Lefèvre", "Anne");
    ASSERT_NE(personnel, 0u);
    const QPoint debut = indispo->Grille->RectangleCellule(0, 0).center(), fin = indispo->Grille->RectangleCellule(0, 1).center();
    QTest::mousePress(indispo->Grille, Qt::LeftButton, {}, debut);
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(fin), indispo->Grille->mapToGlobal(QPointF(fin)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(indispo->Grille, &deplacement);
    QTest::mouseRelease(indispo->Grille, Qt::LeftButton, {}, fin);
    const std::vector<bool> u = TIndisponibiliteParticipantConseil::MarquerPlaces(base, session, 4, personnel);
    ASSERT_GE(u.size(), 3u);
    EXPECT_TRUE(u[0] && u[1] && !u[2]);
    ParcoursImage(*Ecran, "27-indisponibilites-participants-conseils");
  });
  // 28. The council card: back on the councils work group's list, "Trimestre 1" gets the
  // council of the first class offered beside the one the planning placed (no earlier session: the whole team, nothing asked);
  // a click on its row in the councils list shows the card on that council, with the class and
  // the president's "+".
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "CONS", "LISTE")); });
  ajouter([&] {
    TFicheListeSessionsEtConseils* sessions = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeSessionsEtConseils*>(w); l != nullptr && l->PanelFenetreSessionsEtConseils->isVisible())
        sessions = l;
    ASSERT_NE(sessions, nullptr) << "the sessions list";
    ASSERT_TRUE(sessions->BtnCreer->isEnabled());
    const int avant = LignesListe(*sessions->ListeConseils);
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      ASSERT_NE(d, nullptr) << "the classes of the new councils";
      const QList<TBVSkinCheckBox*> cases = d->Cadre()->findChildren<TBVSkinCheckBox*>();
      ASSERT_FALSE(cases.isEmpty());
      EXPECT_FALSE(d->Bouton(BVBOK)->isEnabled()) << "no class chosen yet";
      QTest::mouseClick(cases.front(), Qt::LeftButton, {}, QPoint(6, cases.front()->height() / 2));
      EXPECT_TRUE(cases.front()->Checked());
      EXPECT_TRUE(d->Bouton(BVBOK)->isEnabled());
      ParcoursImage(*d, "28-fiche-conseil-classes");
      d->Bouton(BVBOK)->Cliquer();
    });
    sessions->BtnCreer->Cliquer();
    sessions->Actualiser(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(LignesListe(*sessions->ListeConseils), avant + 1) << "the new council";
    CliquerLigne(*sessions->ListeConseils, 1);
    TFicheConseils& fiche = FicheConseilsApplication();
    ASSERT_TRUE(fiche.isVisible()) << "the council card";
    ASSERT_EQ(fiche.Contenu().Conseils.size(), 1u);
    EXPECT_EQ(fiche.Contenu().NombreElements(RFC_Classe), 1u);
    EXPECT_EQ(fiche.Contenu().NombreElements(RFC_President), 0u);
    EXPECT_NE(fiche.Entete().Titre.find("1 "), std::string::npos);
    ParcoursImage(fiche, "28-fiche-conseil");
    ParcoursImage(*Ecran, "28-fiche-conseil-liste");
    // Its legend button widens it by the legend, and narrows it back.
    const int largeur = fiche.width();
    fiche.BtnLegende->Click();
    EXPECT_GT(fiche.width(), largeur);
    ParcoursImage(fiche, "28-fiche-conseil-legende");
    fiche.BtnLegende->Click();
    EXPECT_EQ(fiche.width(), largeur);
    // The main window's menus hide it with the course card.
    IFicheMenus* menus = FicheMenusProgramme();
    ASSERT_NE(menus, nullptr);
    menus->CacherFichesCoursEtConseils();
    EXPECT_FALSE(fiche.isVisible());
  });
  // 29. The absence grid: with the feature "GestionAbsences" the daily-life work group's
  // teachers tab shows the absence grid beside the absent-teacher list; a teacher, week 3 and
  // the first reason offered chosen, a drag over the Monday's first two steps gives him his
  // absence, painted in the reason's colour.
  ajouter([&] { activerFonctionnalite("GestionAbsences"); });
  ajouter([&] { ASSERT_TRUE(Afficher("QUOTI", "PROF", "GRILLE")); });
  ajouter([&] {
    TFicheGrilleAbsences* grille = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* g = dynamic_cast<TFicheGrilleAbsences*>(w); g != nullptr && g->ControlePrincipal()->isVisible()) grille = g;
    ASSERT_NE(grille, nullptr) << "the absence grid";
    bool liste = false;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeAbsenceProfesseurs*>(w); l != nullptr) liste = true;
    EXPECT_TRUE(liste) << "the absent-teacher list";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    if (NumerosSelonIndex(TableMotifAbsence(base), 0).empty()) ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, nullptr));
    const TRessourceAbsence professeur{GA_AbsProfesseur, Ecole.Professeurs[0]};
    TFrameSaisieAbsence& saisie = *grille->Saisie;
    TypeDomaineHebdomadaire semaine{};
    semaine.Inclure(3);
    saisie.SetDomaine(semaine);
    saisie.SetRessources({professeur});
    const std::vector<std::uint32_t> motifs = saisie.Modele().MotifsProposes();
    ASSERT_FALSE(motifs.empty());
    saisie.SetMotif(motifs.front());
    saisie.ActualiserSaisie();
    ASSERT_TRUE(saisie.Grille->isEnabled());
    const QPoint debut = saisie.Grille->Case(0).center(), fin = saisie.Grille->Case(1).center();
    QTest::mousePress(saisie.Grille, Qt::LeftButton, {}, debut);
    QMouseEvent deplacement(QEvent::MouseMove, fin, saisie.Grille->mapToGlobal(fin), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(saisie.Grille, &deplacement);
    QTest::mouseRelease(saisie.Grille, Qt::LeftButton, {}, fin);
    QCoreApplication::processEvents();
    EXPECT_EQ(AbsencesDeRessource(base, professeur.Genre, professeur.Numero).size(), 1u);
    EXPECT_EQ(saisie.Modele().InfosGrille().MotifPlace(1), static_cast<std::int32_t>(motifs.front()));
    // With the teacher selected in the display, the list below the grid shows his absence.
    TypeTableauIndices& choisis = SelectionsParGenre()[GenreAffichageProfesseurs].SelectionReference;
    const TypeTableauIndices avant = choisis;
    if (TContexteQuotidienAbsences* c = ContexteQuotidienAbsences(base)) {
      c->SemainesGrilleAbsences = semaine;
      c->MotifGrilleAbsences = motifs.front();
    }
    choisis.Initialiser();
    choisis.Ajouter(professeur.Numero);
    grille->Actualiser(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(grille->Liste().NombreVisibles(), 1u);
    EXPECT_EQ(grille->ListeAbsences->RowCount(), 2);
    // The grid's title names the teacher shown.
    EXPECT_TRUE(saisie.LabelTitre->Caption().contains(QString::fromStdString(
        TLibellesRessources(base).LibelleRessource(GA_AbsProfesseur, professeur.Numero, 2, 0))));
    ParcoursImage(*Ecran, "29-grille-absences");
    choisis = avant;
  });
  // 30. The replacement settings beside the absent-teacher list: two teachers chosen, the
  // button of the taught subjects makes them replacements with those subjects, listed.
  ajouter([&] { ASSERT_TRUE(Afficher("QUOTI", "PROF", "PARAM")); });
  ajouter([&] {
    TFicheRemplacement* reglages = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheRemplacement*>(w); f != nullptr && f->ControlePrincipal()->isVisible()) reglages = f;
    ASSERT_NE(reglages, nullptr) << "the replacement settings";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::vector<std::uint32_t> choisis{Ecole.Professeurs[0], Ecole.Professeurs[1]};
    reglages->Selection = [choisis] { return choisis; };
    reglages->Actualiser(0);
    QTest::mouseClick(reglages->BtnMatieresEnseignees, Qt::LeftButton);
    for (const std::uint32_t p : choisis) EXPECT_TRUE(TAccesProfesseurs::GetRemplacantPotentiel(base, p));
    EXPECT_FALSE(reglages->Modele().Matieres().empty());
    ParcoursImage(*Ecran, "30-parametres-remplacement");
  });
  // 31. The class service summary of the preparation: the level box beside the title, the
  // subjects by class of the level (none in the sample: no preparation service yet), or the
  // grey panel's notice when no class can be shown.
  ajouter([&] { ASSERT_TRUE(Afficher("PRER", "SPC", "RECAP")); });
  ajouter([&] {
    TFicheAffPreparationRecapitulatifServiceClasse* recapitulatif = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffPreparationRecapitulatifServiceClasse*>(w); f != nullptr && f->PanelFond->isVisible())
        recapitulatif = f;
    ASSERT_NE(recapitulatif, nullptr) << "the class service summary";
    ASSERT_NE(recapitulatif->Modele(), nullptr);
    if (recapitulatif->Modele()->Niveaux().Vide())
      EXPECT_EQ(recapitulatif->PanelDroitGris->text().toStdString(),
                TraduireOuCle("FicAffPreparationRecapitulatifServiceAucuneClasse"));
    else
      EXPECT_EQ(recapitulatif->ComboNiveau->currentIndex(), recapitulatif->Modele()->ItemCourant());
    EXPECT_NE(recapitulatif->LabelTitre->text().toStdString().find(
                  TraduireOuCle("FicAffPreparationRecapitulatifServiceClasseTableauRecapitulatif")),
              std::string::npos);
    ParcoursImage(*Ecran, "31-services-preparation");
  });
  // 32. The meeting grid: the meetings tab's grid display shows the selected meeting's teacher
  // over the session's clock hours, the meeting as a block at its minutes.
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "RENC", "ZOK")); });
  ajouter([&] {
    TFicheGrilleRencontre* fiche = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheGrilleRencontre*>(w); f != nullptr && f->Grille() != nullptr) fiche = f;
    ASSERT_NE(fiche, nullptr) << "the meeting grid display";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::vector<std::uint32_t> selection = SelectionRencontres(base);
    ASSERT_EQ(selection.size(), 1u);
    TGrilleRencontre& g = *fiche->Grille();
    EXPECT_EQ(g.Ressource1(), Ecole.Professeurs[0]);
    const TSessionGrille s = g.Session();
    // The meeting at 17:30 stands in the column of its clock hour.
    const std::uint32_t relative = RelativeDePlace(1050, s.Debut, s.Duree, false);
    ASSERT_LT(relative, 1440u);
    const TJourneeRencontreModele& j = g.Journee(relative / 60);
    ASSERT_NE(j.BlocDe(selection.front()), nullptr);
    EXPECT_EQ(j.BlocDe(selection.front())->Place, static_cast<std::int32_t>(relative));
    EXPECT_FALSE(g.Formes().empty());
    ParcoursImage(*Ecran, "32-grille-rencontres");
  });
  // 33. The councils still to place: the second class's council the council card's step made,
  // not placed, is listed under the sessions list of the councils tab's planning display for one
  // of its teachers, chosen as in the teachers' list; "Tout placer" places it by the councils
  // calculation and the list empties. Then the session's hindering courses and the course hours
  // it costs.
  std::uint32_t conseilAPlacer = 0;
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t session = TSessionConseil::Chercher(base, "Trimestre 1");
    ASSERT_NE(session, 0u);
    for (const std::uint32_t c : TConseilDeClasse::DeSession(base, session))
      if (!TConseilDeClasse::EstPlace(base, c)) {
        ASSERT_EQ(conseilAPlacer, 0u) << "one council left to place";
        conseilAPlacer = c;
      }
    ASSERT_NE(conseilAPlacer, 0u) << "the council the card's step made";
    ContexteSessionsConseil(base).SessionConseilCourante = session;
    TypeOccupationConseils o(base);
    o.Initialiser(base, session);
    o.AjouterConseil(conseilAPlacer, false);
    ContexteSessionsConseil(base).ParticipantChoisi = 0;
    for (const TypeParticipantOccupation& q : o.Participants())
      if (!q.EstEnTete() && q.Genre == GPO_Professeur && ContexteSessionsConseil(base).ParticipantChoisi == 0)
        ContexteSessionsConseil(base).GenreParticipantChoisi = 0, ContexteSessionsConseil(base).ParticipantChoisi = q.Ressource;
    ASSERT_NE(ContexteSessionsConseil(base).ParticipantChoisi, 0u) << "a teacher of the council";
  });
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "CONS", "PLANNING")); });
  ajouter([&] {
    TFicheListeSessionsEtConseils* sessions = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheListeSessionsEtConseils*>(w);
          f != nullptr && f->PanelFenetreSessionsEtConseils->isVisible())
        sessions = f;
    ASSERT_NE(sessions, nullptr) << "the sessions and councils list";
    ASSERT_NE(sessions->NonPlaces, nullptr);
    TFicheListeConseilNonPlace& n = *sessions->NonPlaces;
    sessions->Actualiser(0);
    ASSERT_TRUE(n.PageConseilsNonPlaces->isVisible());
    EXPECT_EQ(n.Conseils(), (std::vector<std::uint32_t>{conseilAPlacer}));
    EXPECT_EQ(n.TabConseilsNonPlaces->Caption().toStdString(), TitreConseilsNonPlaces(1));
    EXPECT_TRUE(n.BtnCalculer->isEnabled());
    QCoreApplication::processEvents();
    ParcoursImage(*Ecran, "33-conseils-non-places");
    n.BtnCalculer->Cliquer();
    QCoreApplication::processEvents();
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    EXPECT_TRUE(TConseilDeClasse::EstPlace(base, conseilAPlacer)) << "placed by the councils calculation";
    EXPECT_TRUE(n.Conseils().empty());
    TypeConseilDeClasse c;
    ASSERT_TRUE(TConseilDeClasse::Lire(base, TConseilDeClasse::DeSession(base, TSessionConseil::Chercher(base, "Trimestre 1"))[0], c));
    EXPECT_EQ(c.EstExtrait, 1) << "the first council's mark given back";
    ParcoursImage(*Ecran, "33-conseils-non-places-places");
  });
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "CONS", "LISTE")); });
  ajouter([&] {
    TFicheAffichageCoursGenantSession* genants = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffichageCoursGenantSession*>(w); f != nullptr && f->PanelFenetreCoursSession->isVisible())
        genants = f;
    ASSERT_NE(genants, nullptr) << "the hindering courses of the session";
    EXPECT_NE(genants->Session(), 0u);
    EXPECT_FALSE(genants->Lignes().Lignes().empty()) << "the placed councils' teachers have lessons";
    ParcoursImage(*Ecran, "33-cours-genants-session");
  });
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "CONS", "CNASS")); });
  ajouter([&] {
    TFicheAffichageBilanSession* bilan = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffichageBilanSession*>(w); f != nullptr && f->PanelAffichageBilanSession->isVisible())
        bilan = f;
    ASSERT_NE(bilan, nullptr) << "the course hours lost to the session";
    EXPECT_NE(bilan->Session(), 0u);
    ParcoursImage(*Ecran, "33-heures-perdues-session");
  });
  // 34. The week timetable of daily management: the daily-life work group's rooms' tab shows
  // the selected room's week of daily management; a course shown by the grids opens the updated
  // course card beside it.
  ajouter([&] { ASSERT_TRUE(Afficher("QUOTI", "SALLE", "ZOKACTUALISE")); });
  ajouter([&] {
    TFicheGrilleZokSemaine* semaine = FicheGrilleZokSemaine();
    ASSERT_NE(semaine, nullptr) << "the week timetable";
    if (TBVSkinListe* liste = ListeAffichage()) CliquerLigne(*liste, 1);
    semaine->Actualiser(0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(semaine->Grille->isVisible());
    EXPECT_EQ(semaine->Grille->GenreGrille(), GenreRessourceVersGenreGrille(GenreSalle));
    EXPECT_NE(semaine->Grille->RessourceGrille(), 0u) << "the room selected in the list";
    EXPECT_EQ(semaine->Grille->SemainesAffichees(), SemaineVieScolaire(Application->Contexte().BaseParNumero(0)));
    EXPECT_EQ(TMethodesDomaine::NombreSemaines(semaine->Grille->SemainesAffichees()), 1);
    ParcoursImage(*Ecran, "34-quotidien-semaine");
    // A course of the shown teacher on that week, as the grid hands it on when it is clicked.
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    std::uint32_t choisi = 0;
    for (const std::uint32_t c : Ecole.Cours) {
      TypeCours tc;
      if (choisi == 0 && TCours::Lire(base, c, tc) && tc.Etat >= 1 && tc.Etat <= 3 &&
          !(tc.DomaineCours & SemaineVieScolaire(base)).EstVide())
        choisi = c;
    }
    ASSERT_NE(choisi, 0u) << "a placed course on the week";
    TTableauIndices cours;
    (void)cours.Inserer(choisi);
    ContexteGrilles()->GetQuotidien().AfficherFicheCoursParSemaine(cours, SemaineVieScolaire(base));
    QCoreApplication::processEvents();
    TFicheCoursActualisee* carte = FicheCoursActualisee();
    ASSERT_TRUE(carte->isVisible()) << "the updated course card";
    ASSERT_FALSE(carte->Cadres().empty());
    EXPECT_EQ(carte->Cadres()[0]->Cours, choisi);
    ParcoursImage(*carte, "34-quotidien-semaine-fiche");
    carte->Masquer();
  });
  // 35. The courses not held of the absences work group's teachers tab, the absences feature
  // on: it opens on the teachers' list; the sample has no absence, so no course is listed and
  // the list's text says so. (The list of absences of the same tab is composed with the
  // absent-teacher list, which this version does not build yet.)
  ajouter([&] { activerFonctionnalite("GestionAbsences"); });
  ajouter([&] {
    const char* groupe = Onglet(*Ecran->BVControleGroupesDeTravail, "ABS") != nullptr ? "ABS" : "QUOTI";
    ASSERT_TRUE(Afficher(groupe, "PROF", "CNASS"));
  });
  ajouter([&] {
    TFicheCoursNonAssures* cours = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheCoursNonAssures*>(w); f != nullptr && f->Panneau->isVisible()) cours = f;
    ParcoursImage(*Ecran, "35-cours-non-assures");
    ASSERT_NE(cours, nullptr) << "the courses not held";
    EXPECT_EQ(cours->Infos().Mode, 0);
    EXPECT_EQ(cours->Infos().NombreLignesVisibles(), 0u);
    EXPECT_TRUE(cours->TexteAucun->isVisible());
    EXPECT_EQ(cours->CasesIssues.size(), 11u);
  });
  // 36. The daily study hall: with the feature "GestionPermanence" the daily-life work
  // group's classes tab shows the day's planning of the study hall, its criteria ticked on the
  // first visit; the week of the school's first lessons and places without a course counted.
  ajouter([&] { activerFonctionnalite("GestionPermanence"); });
  ajouter([&] { ASSERT_TRUE(Afficher("QUOTI", "CLA", "PLANNING")); });
  ajouter([&] {
    TFicheZOKPermanenceJournaliere* jour = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheZOKPermanenceJournaliere*>(w); f != nullptr && f->ControlePrincipal()->isVisible())
        jour = f;
    ASSERT_NE(jour, nullptr) << "the daily study hall";
    EXPECT_EQ(AffichagePermanenceJournaliereCourant(), jour);
    EXPECT_EQ(jour->MotifsCoches(), 7);
    jour->CocherMotifs(MotifPlacesSansCours);
    jour->ChoisirSemaine(3);
    EXPECT_EQ(jour->GrillePlanning != nullptr, jour->Infos().NombreLignes() > 0);
    EXPECT_EQ(jour->GrillePlanning == nullptr, jour->LabelAucunEtFerie->isVisible());
    EXPECT_GT(jour->Infos().NombreLignes(), 0u);
    ParcoursImage(*Ecran, "36-permanence-journaliere");
    // Another day is drawn from the same study-hall model.
    const std::uint32_t calculs = jour->Infos().NombreCalculsModele();
    jour->ChoisirJour(1);
    EXPECT_EQ(jour->Infos().NombreCalculsModele(), calculs);
    EXPECT_EQ(jour->ListeJoursPlanning->currentIndex(), 1);
    ParcoursImage(*Ecran, "36-permanence-journaliere-mardi");
    jour->ChoisirJour(0);
  });
  // 37. The meetings still to place: a second meeting of the first teacher, not placed, chosen
  // in the meeting list beside the meeting grid, is listed on the list's unplaced page for the
  // grid's teacher; "Tout placer" places it through the scheduler and the page empties.
  std::uint32_t rencontreAPlacer = 0;
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t session = SessionRencontreCourante(base);
    ASSERT_NE(session, 0u);
    TResultatParCode* r = nullptr;
    TypeEleve eleve = TEleve::Vierge(base);
    EcrireTexteCourt(&eleve.Nom, LongueurNomEleve, "Bernard");
    ASSERT_TRUE(TEleve::CreerSurModele(base, eleve, &r, 0));
    const std::uint32_t numeroEleve = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    ASSERT_TRUE(CreerRencontre(base, session, numeroEleve, Ecole.Professeurs[0], &r, 0, &rencontreAPlacer));
    delete r;
    ASSERT_TRUE(Afficher("RENC", "RENC", "ZOK"));
  });
  ajouter([&] {
    TFicheListeRencontre* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeRencontre*>(w); l != nullptr && l->PanelListeRencontre->isVisible()) liste = l;
    ASSERT_NE(liste, nullptr) << "the meeting list";
    TFicheRencontresNonPlacees& page = *liste->NonPlacees();
    ASSERT_TRUE(page.Heberge());
    // The new meeting chosen in the list: the grid shows its teacher, and the page follows.
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    liste->Actualiser(0);
    const std::int32_t rang = ContexteRencontres(base).LignesRencontres.Position(rencontreAPlacer);
    ASSERT_GE(rang, 0);
    liste->ListeRencontres->ViderSelection();
    liste->ListeRencontres->SelectionnerLigne(rang + 1);
    liste->ListeRencontres->SurSelection(liste->ListeRencontres);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.Ressource(), Ecole.Professeurs[0]) << "the grid's teacher";
    EXPECT_EQ(page.Rencontres(), std::vector<std::uint32_t>{rencontreAPlacer});
    ASSERT_TRUE(page.BtnCalculer->isEnabled());
    QCoreApplication::processEvents();
    ParcoursImage(*Ecran, "37-rencontres-non-placees");
    page.BtnCalculer->OnClick(page.BtnCalculer);
    QCoreApplication::processEvents();
    TypeRencontre m;
    ASSERT_TRUE(TRencontre::LireArticle(base, rencontreAPlacer, m));
    EXPECT_TRUE(TRencontre::EstPlacee(m)) << "placed by the scheduler";
    EXPECT_TRUE(page.Rencontres().empty());
    EXPECT_EQ(ContexteRencontres(base).ContenuFicheRencontre.Rencontres(), std::vector<std::uint32_t>{rencontreAPlacer});
  });
  // 38. The councils' general planning: File > Imprimer on the councils tab's planning display
  // opens the council planning print window without a resource choice; printed to PDF, the
  // file holds the session's councils.
  bool fenetreConseils = false;
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "CONS", "PLANNING")); });
  ajouter([&] {
    Ensuite([&] {
      auto* fiche = FenetreVisible<TFicheImpressionEmploiConseils>();
      ASSERT_NE(fiche, nullptr) << "no council planning print window";
      fenetreConseils = true;
      EXPECT_FALSE(fiche->GroupBoxChoixDonnees->isVisible()) << "the general planning has no resource choice";
      EXPECT_EQ(fiche->CibleMail(), nullptr);
      ParcoursImage(*fiche, "38-impression-planning-conseils");
      fiche->FrameCible->BoutonsCibles[2]->Click();
      Ensuite([&] {
        auto* fichier = FenetreVisible<QFileDialog>();
        ASSERT_NE(fichier, nullptr) << "no PDF file dialog";
        fichier->selectFile(QString::fromStdString((dossierPDF / "conseils.pdf").string()));
        QMetaObject::invokeMethod(fichier, "accept");
      });
      QTest::mouseClick(fiche->ButtonImprimer, Qt::LeftButton);
      if (fiche->isVisible()) {
        ADD_FAILURE() << "the council planning print window stays open after printing";
        fiche->close();
      }
    });
    Declencher("CmdImprimer1");
  });
  ajouter([&] {
    EXPECT_TRUE(fenetreConseils);
    const std::filesystem::path pdf = dossierPDF / "conseils.pdf";
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf)) << pdf;
    const std::string texte = essai::Commande("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_NE(texte.find("Trimestre 1"), std::string::npos) << texte;
    EXPECT_NE(texte.find(TAccesClasses::GetNom(Application->Contexte().BaseParNumero(0), Ecole.Classes[1])),
              std::string::npos)
        << texte;
  });
  // 39. The list of absences of the absences tab, beside the absent-teacher list: its date chooser
  // over the list; the teacher given an absence in the grid's step has its absence row, over
  // the whole year, with the totals.
  ajouter([&] {
    const char* groupe = Onglet(*Ecran->BVControleGroupesDeTravail, "ABS") != nullptr ? "ABS" : "QUOTI";
    ASSERT_TRUE(Afficher(groupe, "PROF", "LISTE"));
  });
  ajouter([&] {
    TFicheListeAbsences* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheListeAbsences*>(w); f != nullptr && f->Panneau->isVisible()) liste = f;
    ASSERT_NE(liste, nullptr) << "the list of absences";
    bool professeurs = false;
    for (QWidget* w : QApplication::allWidgets())
      if (dynamic_cast<TFicheListeAbsenceProfesseurs*>(w) != nullptr) professeurs = true;
    EXPECT_TRUE(professeurs) << "the absent-teacher list beside it";
    EXPECT_TRUE(liste->ChoixDates->isVisible());
    const std::uint32_t absent = Ecole.Professeurs[0];
    liste->SelectionCourante = [absent] {
      return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, absent}};
    };
    liste->Actualiser(0);
    QCoreApplication::processEvents();
    ASSERT_GE(liste->Infos().NombreLignesVisibles(), 1u);
    TypeAffichageListeAbsence l;
    ASSERT_TRUE(liste->Infos().LireLigne(1, l));
    EXPECT_EQ(l.Niveau, 0);
    EXPECT_EQ(l.Ressource, absent);
    // The teachers' list offers the cumulation of its hours columns, and its headers explain them.
    EXPECT_TRUE(liste->BoutonConfiguration->isVisible());
    EXPECT_FALSE(liste->Vue->Bulle(0, 1).isEmpty());
    ParcoursImage(*Ecran, "39-liste-absences");
  });
  // 40. The councils' unavailabilities: back on the councils work group, the display beside the
  // sessions list shows the card's council over its session's days; a drag over the first two
  // places of the first day makes the council unavailable there.
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "CONS", "INDISPO")); });
  ajouter([&] {
    TFicheAffichageIndispoConseil* indispo = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffichageIndispoConseil*>(w); f != nullptr) indispo = f;
    ASSERT_NE(indispo, nullptr) << "the councils' unavailability display";
    indispo->Actualiser(1);
    ASSERT_TRUE(indispo->Grille->isVisible()) << indispo->PanelMessageAffichageIndispoConseil->text().toStdString();
    ASSERT_EQ(indispo->Modele().Conseils().size(), 1u) << "the card's council";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t conseil = indispo->Modele().Conseils().front();
    const QPoint debut = indispo->Grille->RectangleCellule(0, 0).center(), fin = indispo->Grille->RectangleCellule(0, 1).center();
    QTest::mousePress(indispo->Grille, Qt::LeftButton, {}, debut);
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(fin), indispo->Grille->mapToGlobal(QPointF(fin)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(indispo->Grille, &deplacement);
    QTest::mouseRelease(indispo->Grille, Qt::LeftButton, {}, fin);
    EXPECT_EQ(TIndisponibiliteConseil::PlagesDeConseil(base, conseil), (std::vector<TPlagePlaces>{{0, 1}}));
    EXPECT_EQ(indispo->Modele().Cellule(0, 1).Fond, TFondIndispoConseil::Rouge);
    EXPECT_TRUE(indispo->TitreAffichageIndispoConseil->Caption().startsWith("C1 - ")) << "the council's class in the title";
    ParcoursImage(*Ecran, "40-indisponibilites-conseil");
  });
  // 41. The session dialog's grid: back on the councils work group's list, "Modifier" opens the
  // dialog on "Trimestre 1"; its grid shows the session's rows in grey, and dragging the bottom
  // handle one course hour down paints the added rows yellow, then lengthens the session by a
  // course hour with its time editors. Cancel leaves the session as it was.
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "CONS", "LISTE")); });
  ajouter([&] {
    TFicheListeSessionsEtConseils* sessions = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeSessionsEtConseils*>(w); l != nullptr && l->PanelFenetreSessionsEtConseils->isVisible())
        sessions = l;
    ASSERT_NE(sessions, nullptr) << "the sessions list";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t session = TSessionConseil::Chercher(base, "Trimestre 1");
    ASSERT_NE(session, 0u);
    sessions->Modele().SelectionChangee({session});
    sessions->Actualiser(0);
    TypeSessionConseil avant;
    ASSERT_TRUE(TSessionConseil::LireArticle(base, session, avant));
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      auto* fiche = d != nullptr ? dynamic_cast<TFicheSession*>(d->Cadre()) : nullptr;
      ASSERT_NE(fiche, nullptr) << "the session dialog";
      vu = true;
      TModeleDialogueSession& m = *fiche->ModeleSession();
      TGrilleSessionConseil& g = *fiche->GrilleSession;
      const std::uint32_t s = m.S(), e = m.E, n = m.N();
      const int x = TGrilleSessionConseil::LargeurBandeau + 10, pas = TGrilleSessionConseil::HauteurLigne;
      const QPoint depart = g.PanelFin().center(), arrivee = depart + QPoint(0, static_cast<int>(s) * pas);
      QTest::mousePress(&g, Qt::LeftButton, {}, depart);
      QTest::mouseMove(&g, arrivee);
      QImage image(g.size(), QImage::Format_ARGB32);
      g.render(&image);
      EXPECT_EQ(image.pixelColor(x, g.YLigne(e - 1) + pas / 2), QColor(192, 192, 192)) << "the session's last row";
      EXPECT_EQ(image.pixelColor(x, g.YLigne(e) + pas / 2 + 1), QColor(255, 255, 0)) << "a row the drag adds";
      ParcoursImage(*d, "41-session-conseil-grille-glissement");
      QTest::mouseRelease(&g, Qt::LeftButton, {}, arrivee);
      EXPECT_EQ(m.N(), n + s);
      EXPECT_EQ(fiche->Editeurs.size(), n + s);
      ParcoursImage(*d, "41-session-conseil-grille");
      d->Bouton(BVBCancel)->Cliquer();
    });
    sessions->BtnModifier->Cliquer();
    QCoreApplication::processEvents();
    EXPECT_TRUE(vu) << "the dialog opened";
    TypeSessionConseil apres;
    ASSERT_TRUE(TSessionConseil::LireArticle(base, session, apres));
    EXPECT_EQ(apres.DureeParJour, avant.DureeParJour);
    EXPECT_EQ(apres.PlaceRelativeAZoZ, avant.PlaceRelativeAZoZ);
  });
  // 42. The teachers' meeting planning: one column per teacher of the session's meetings,
  // each placed meeting of the first teacher a block in his column at its minutes from the
  // session's start.
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "RENC", "PLANNING")); });
  ajouter([&] {
    TFichePlanningRencontre* planning = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFichePlanningRencontre*>(w); f != nullptr && f->Grille != nullptr) planning = f;
    ASSERT_NE(planning, nullptr) << "the meeting planning";
    const std::vector<TColonneTableRencontres>& colonnes = planning->Colonnes();
    const auto colonne = std::ranges::find_if(
        colonnes, [&](const TColonneTableRencontres& c) { return c.Professeur == Ecole.Professeurs[0]; });
    ASSERT_NE(colonne, colonnes.end());
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const TSessionGrille s = SessionGrille(base, SessionRencontreCourante(base));
    const TJourneeRencontreModele& j = planning->Journee(static_cast<std::size_t>(colonne - colonnes.begin()));
    std::size_t placees = 0;
    for (const std::uint32_t n : RencontresDeProfesseurDansSession(base, Ecole.Professeurs[0], s.Numero)) {
      TypeRencontre m;
      if (!TRencontre::LireArticle(base, n, m) || !TRencontre::EstPlacee(m)) continue;
      ++placees;
      const TBlocJourneeRencontre* bloc = j.BlocDe(n);
      ASSERT_NE(bloc, nullptr) << n;
      EXPECT_LE(bloc->Place, static_cast<std::int32_t>(m.Place - s.Debut));
    }
    EXPECT_GE(placees, 2u) << "Martin's meeting and the one placed on the unplaced page";
    EXPECT_EQ(planning->Grille->RowCount(), static_cast<int>(s.Duree));
    // "Select all" from the menu: the planning's placed meetings become the selection.
    const TElementMenu tout{.Nom = "CmdSelectionnerRencontres"};
    ASSERT_TRUE(CommandesMenus(*Application).ConseilsRencontres->SelectionnerToutesRencontres(TCommandeMenu{tout}));
    std::size_t placeesSession = 0;
    for (const std::uint32_t n : TRencontre::RencontresDeSession(base, s.Numero)) {
      TypeRencontre m;
      if (TRencontre::LireArticle(base, n, m) && TRencontre::EstPlacee(m)) ++placeesSession;
    }
    EXPECT_EQ(SelectionRencontres(base).size(), placeesSession);
    // The blocks show the teachers' lines of the user's legend, the student first, and the
    // legend is reached from the title.
    EXPECT_TRUE(planning->BoutonConfiguration->isVisible());
    EXPECT_EQ(InfoDeRang(planning->Options(), 2, 0), std::optional<std::size_t>(TOptionsAffichageRencontre::InfoEleve));
    const int premiere = static_cast<int>(colonne - colonnes.begin());
    const auto bloc = std::ranges::find_if(
        planning->Blocs(), [&](const TBlocPlanningRencontre* b) { return b->Colonne == premiere && b->isVisible(); });
    ASSERT_NE(bloc, planning->Blocs().end());
    const QImage forme = (*bloc)->grab().toImage();
    int encre = 0;
    for (int y = 3; y < forme.height() - 3; ++y)
      for (int x = 3; x < forme.width() - 3; ++x)
        if (const QColor c = forme.pixelColor(x, y); c.red() + c.green() + c.blue() < 250) ++encre;
    EXPECT_GT(encre, 0) << "the block's lines are written";
    ParcoursImage(*Ecran, "42-planning-rencontres");
  });
  // 43. The teachers' meeting unavailabilities: the first teacher chosen in the teachers' list,
  // a drag over the session's first quarter of an hour makes him unavailable there.
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "PROF", "INDISPO")); });
  ajouter([&] {
    TFicheListePersonnesRencontre* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListePersonnesRencontre*>(w);
          l != nullptr && l->Genre() == GenreProfesseursRencontre && l->PanelFenetre->isVisible())
        liste = l;
    ASSERT_NE(liste, nullptr) << "the meeting teachers' list";
    const auto rang = std::ranges::find(liste->Personnes(), Ecole.Professeurs[0]);
    ASSERT_NE(rang, liste->Personnes().end());
    liste->ListePersonnes->ViderSelection();
    liste->ListePersonnes->SelectionnerLigne(static_cast<int>(rang - liste->Personnes().begin()) + 1);
    liste->SelectionChangee();
    QCoreApplication::processEvents();
    TFicheAffIndisponibiliteRencontre* indispo = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffIndisponibiliteRencontre*>(w); f != nullptr && f->Grille->isVisible())
        indispo = f;
    ASSERT_NE(indispo, nullptr) << "the meeting unavailability display";
    EXPECT_EQ(indispo->Ressources(), std::vector<std::uint32_t>{Ecole.Professeurs[0]});
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t session = SessionRencontreCourante(base);
    const TSessionGrille s = SessionGrille(base, session);
    TCustomGrille& g = *indispo->Grille;
    const int ligne = static_cast<int>(s.Debut % 60) / 5;
    const TRect a = g.RectangleCase({0, ligne}), b = g.RectangleCase({0, ligne + 2});
    const TEtatSouris bas{Qt::LeftButton, Qt::NoModifier};
    g.SourisBas(Qt::LeftButton, bas, (a.Left + a.Right) / 2, (a.Top + a.Bottom) / 2);
    g.SourisDeplacee(bas, (b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
    g.SourisHaut(Qt::LeftButton, {Qt::NoButton, Qt::NoModifier}, (b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
    QCoreApplication::processEvents();
    const TIndisponibiliteRencontre e =
        TDisponibiliteRencontre::Ensemble(base, session, GER_Professeur, Ecole.Professeurs[0]);
    for (std::uint32_t m = s.Debut; m < s.Debut + 15; ++m)
      EXPECT_TRUE(TMethodesIndisponibiliteRencontre::Indisponible(e, static_cast<std::uint16_t>(m))) << m;
    EXPECT_FALSE(TMethodesIndisponibiliteRencontre::Indisponible(e, static_cast<std::uint16_t>(s.Debut + 15)));
    // The grid shows them at once.
    EXPECT_EQ(indispo->DrapeauxMinute(s.Debut) & (MasqueElement | MasqueTous), MasqueElement | MasqueTous);
    ParcoursImage(*Ecran, "43-indisponibilites-rencontres");
  });
  // 44. The teachers' wishes: the first teacher's meetings with both wishes; a click on the
  // first row's "Indispensable" cell makes that meeting indispensable for him.
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "PROF", "DESI")); });
  ajouter([&] {
    TFicheAffDesideratasRencontre* desi = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffDesideratasRencontre*>(w); f != nullptr && f->ListeDesiderata->isVisible())
        desi = f;
    ASSERT_NE(desi, nullptr) << "the meeting wishes display";
    ASSERT_GE(desi->Lignes().Nombre(), 2u) << desi->LabelMessage->Caption().toStdString();
    const std::uint32_t premiere = desi->Lignes().Ligne(0).Rencontre;
    desi->CliquerCellule("ColVoeuIndispensable", desi->PremiereLigne());
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TypeRencontre m;
    ASSERT_TRUE(TRencontre::LireArticle(base, premiere, m));
    EXPECT_EQ(m.VoeuProfesseur, VoeuIndispensable);
    EXPECT_TRUE(desi->BtnAjouterRencontre->isVisible()) << "the creation button under the list";
    QCoreApplication::processEvents();
    ParcoursImage(*Ecran, "44-desideratas-rencontres");
  });
  // 45. A meeting created from the menu: on the meetings work group's teachers' tab, with the
  // second teacher selected, "Créer une nouvelle rencontre" offers the students; choosing
  // Martin makes his meeting with that teacher and his guardian, which becomes the selection.
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "PROF", "FICHE")); });
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t session = SessionRencontreCourante(base);
    ASSERT_NE(session, 0u);
    const std::uint32_t professeur = Ecole.Professeurs[1];
    TServicesModificationsListesKit().RemplacerSelection(GenreProfesseursRencontre, {professeur});
    bool choisi = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* f = dynamic_cast<TFicheListeSelection*>(w);
      ASSERT_NE(f, nullptr) << "the student chooser";
      const std::vector<int> rangs = RangsDesEleves(f->Etat().Lignes, {eleveRencontres});
      ASSERT_EQ(rangs.size(), 1u) << "Martin is offered";
      f->ListeSelection->SelectionnerLigne(rangs[0] + 1);
      f->MettreAJourValider();
      ParcoursImage(*f, "45-creation-rencontre-choix");
      choisi = true;
      f->BtnValider->Cliquer();
    });
    const TElementMenu element{.Nom = "CmdCreerNouvelleRencontre"};
    ASSERT_TRUE(CommandesMenus(*Application).ConseilsRencontres->CreerNouvelleRencontre(TCommandeMenu{element}));
    EXPECT_TRUE(choisi);
    const std::vector<std::uint32_t> creees = SelectionRencontres(base);
    ASSERT_EQ(creees.size(), 1u);
    TypeRencontre a;
    ASSERT_TRUE(TRencontre::LireArticle(base, creees[0], a));
    EXPECT_EQ(a.PointeurEleve, eleveRencontres);
    EXPECT_EQ(a.PointeurProfesseur, professeur);
    EXPECT_EQ(a.CreationManuelle, 1);
    EXPECT_EQ(ResponsablesDeRencontre(base, creees[0]).size(), 1u) << "Martin's guardian";
    ASSERT_TRUE(Afficher("RENC", "RENC", "LISTE"));
  });
  ajouter([&] {
    TFicheListeRencontre* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeRencontre*>(w); l != nullptr && l->PanelListeRencontre->isVisible()) liste = l;
    ASSERT_NE(liste, nullptr) << "the meeting list";
    liste->Actualiser(0);
    QCoreApplication::processEvents();
    const std::vector<std::uint32_t> listees = ContexteRencontres(Application->Contexte().BaseParNumero(0))
                                                   .LignesRencontres.RencontresTriees();
    EXPECT_EQ(LignesListe(*liste->ListeRencontres), static_cast<int>(listees.size()));
    ASSERT_EQ(SelectionRencontres(Application->Contexte().BaseParNumero(0)).size(), 1u);
    EXPECT_NE(std::ranges::find(listees, SelectionRencontres(Application->Contexte().BaseParNumero(0))[0]), listees.end())
        << "the new meeting is listed";
    ParcoursImage(*Ecran, "45-creation-rencontre");
  });
  // The teachers' tab's meetings page shows the selected teacher's meetings: the new one.
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "PROF", "COURS")); });
  ajouter([&] {
    TFicheAffichageListeRencontre* page = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* p = dynamic_cast<TFicheAffichageListeRencontre*>(w); p != nullptr) page = p;
    ASSERT_NE(page, nullptr) << "the teacher's meetings page";
    ASSERT_NE(page->Liste(), nullptr);
    EXPECT_TRUE(page->Liste()->PanelListeRencontre->isVisible());
    page->Actualiser(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->Liste()->Modele().GenreLignes(), GenreProfesseursRencontre);
    EXPECT_EQ(LignesListe(*page->Liste()->ListeRencontres), 1) << "the second teacher's meeting with Martin";
    // The teachers' list keeps its room beside the page.
    TFicheListePersonnesRencontre* personnes = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListePersonnesRencontre*>(w);
          l != nullptr && l->Genre() == GenreProfesseursRencontre && l->PanelFenetre->isVisible())
        personnes = l;
    ASSERT_NE(personnes, nullptr) << "the teachers' list beside the page";
    EXPECT_GT(personnes->PanelFenetre->width(), 50);
    EXPECT_LE(personnes->PanelFenetre->mapTo(Ecran, QPoint(personnes->PanelFenetre->width(), 0)).x(),
              page->ControlePrincipal()->mapTo(Ecran, QPoint(0, 0)).x());
    ParcoursImage(*Ecran, "45-rencontres-professeur");
  });
  // 46. The class service display: the services of the selected classes at the remembered
  // level, its title, its level buttons; level 3 unfolds every class to its courses. Its tab
  // shows with the feature "GestionServices" (off in the sample), switched on as the feature
  // settings do, on the classes' tab.
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "CLA", "ZOK")); });
  ajouter([&] {
    IApplicationFonctionnalites* f = CommandesApplication(*Application).Fonctionnalites.get();
    ASSERT_NE(f, nullptr);
    TypeFonctionnalites fonctionnalites = f->LireFonctionnalites();
    DefinirFonctionnalite(fonctionnalites, "GestionServices", true);
    f->EcrireFonctionnalites(fonctionnalites);
    f->ActualiserMenuPrincipal();
    bool change = false;
    Application->GroupesDeTravail()->MettreAJourArborescence(change);
    Ecran->BVControleGroupesDeTravail->MettreAJour(false);
    Ecran->BVControleOngletsEtAffichages->MettreAJour(false);
  });
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "CLA", "SERV")); });
  ajouter([&] {
    auto* services = dynamic_cast<TFicheAffichageServiceClasse*>(Application->FicheAffichageCourante());
    ASSERT_NE(services, nullptr) << "the class service display";
    ASSERT_NE(services->Modele(), nullptr);
    EXPECT_EQ(ListeServicesAffichee(), services->Modele()) << "the services export reads the display";
    ASSERT_EQ(services->BoutonsDeploiement.size(), 3u);
    services->BoutonsDeploiement[2]->click();
    EXPECT_FALSE(services->Modele()->Affichees().empty()) << "the sample's courses";
    EXPECT_NE(services->PanelTitreService->text().toStdString().find(
                  TraduireOuCle("FicAffServiceProfesseurModifTitreTousLesCours")),
              std::string::npos);
    // The settings button with its hint, and a class name's hint over its cell.
    EXPECT_FALSE(services->BtnConfiguration->toolTip().isEmpty());
    TListeServicesWidget& liste = *services->ListeServices;
    const TLigneListeServices& premiere = services->Modele()->Toutes()[services->Modele()->Affichees().front()];
    EXPECT_EQ(liste.BulleEn(liste.RectangleCellule(0, 0).center()), premiere.Textes.Niveau2);
    ParcoursImage(*Ecran, "46-services-classes");
  });
  // 47. The student selection list of daily management: the daily-life work group's groups'
  // tab shows the selected group's week with the list of its students docked beside it; the
  // student put in one of the group's classes is listed, and picking him shows his own week.
  ajouter([&] { ASSERT_TRUE(Afficher("QUOTI", "GROUPE", "ZOKACTUALISE")); });
  ajouter([&] {
    TFicheGrilleZokSemaine* semaine = FicheGrilleZokSemaine();
    ASSERT_NE(semaine, nullptr) << "the week timetable";
    if (TBVSkinListe* liste = ListeAffichage()) CliquerLigne(*liste, 1);
    semaine->Actualiser(0);
    ASSERT_EQ(semaine->Genre, GenreGroupe);
    ASSERT_NE(semaine->Ressource, 0u) << "the group selected in the list";
    TFicheListeElevesSelection* eleves = SelectionElevesAffichee();
    ASSERT_NE(eleves, nullptr) << "docked on a group display";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    // The group's first component: a class, or a part with its class.
    std::uint8_t genreComposante = 0;
    std::uint32_t composante = 0;
    (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, semaine->Ressource,
                                                               [&](std::uint8_t g, std::uint32_t n) -> std::uint32_t {
                                                                 if (composante == 0) genreComposante = g, composante = n;
                                                                 return 0u;
                                                               });
    ASSERT_NE(composante, 0u) << "a component of the group";
    std::uint32_t classe = composante;
    if (genreComposante == GenrePartieDeClasse) {
      IRessourcesClasses* classes = RessourcesClasses(base);
      ASSERT_NE(classes, nullptr);
      classe = classes->ClasseDePartie(composante);
    }
    ASSERT_NE(classe, 0u);
    TypeEleve nouveau = TEleve::Vierge(base);
    EcrireTexteCourt(&nouveau.Nom, LongueurNomEleve, "Durand");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TEleve::CreerSurModele(base, nouveau, &r, 0));
    delete r;
    const std::uint32_t eleve = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
    ASSERT_TRUE(AffecterEleveARessource(base, classe, eleve, GenreClasse, false));
    if (genreComposante == GenrePartieDeClasse)
      ASSERT_TRUE(AffecterEleveARessource(base, composante, eleve, GenrePartieDeClasse, false));
    semaine->Actualiser(0);
    const std::vector<std::uint32_t>& lignes = eleves->LignesEleves();
    ASSERT_NE(std::find(lignes.begin(), lignes.end(), eleve), lignes.end()) << "the group's new student";
    const int ligne = eleves->LigneDEleve(eleve);
    ASSERT_GE(ligne, 0);
    CliquerLigne(*eleves->Liste(), ligne - eleves->Liste()->FixedRows() + 1);
    EXPECT_EQ(EtatGrilleSemaine().EleveSelectionne, eleve);
    EXPECT_TRUE(semaine->ModeEleve);
    EXPECT_EQ(semaine->Grille->GenreGrille(), 6) << "the student's own week";
    EXPECT_EQ(semaine->Grille->RessourceGrille(), eleve);
    // Its column titles are the program's list catalogue's.
    ASSERT_NE(eleves->ContextePeintres, nullptr);
    TLigneCatalogueColonne titre;
    ASSERT_TRUE(TrouverTitreColonneListe(*eleves->ContextePeintres, eleves->Liste()->ListeInterne(), 10, 0, titre));
    EXPECT_FALSE(titre.TitreLong.empty());
    ParcoursImage(*Ecran, "47-quotidien-selection-eleves");
  });
  // 48. The students' tab's meetings page: with Martin selected, his guardians' meetings, both
  // guardians together (the option at start), in the hosted list.
  ajouter([&] {
    TServicesModificationsListesKit().RemplacerSelection(GenreElevesRencontre, {eleveRencontres});
    ASSERT_TRUE(Afficher("RENC", "ELEVE", "COURS"));
  });
  ajouter([&] {
    TFicheAffichageOngletListeRencontreResponsable* onglets = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* o = dynamic_cast<TFicheAffichageOngletListeRencontreResponsable*>(w); o != nullptr) onglets = o;
    ASSERT_NE(onglets, nullptr) << "the students' meetings page";
    auto* page = dynamic_cast<TFicheAffichageListeRencontre*>(onglets->Interieur());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Liste(), nullptr);
    onglets->Actualiser(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->Liste()->PanelListeRencontre->isVisible());
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::vector<std::uint32_t> listees = ContexteRencontres(base).LignesRencontres.RencontresTriees();
    EXPECT_EQ(listees.size(), TRencontre::RencontresDEleveDansSession(base, eleveRencontres, SessionRencontreCourante(base)).size());
    EXPECT_GE(listees.size(), 2u) << "Martin's meetings with both teachers";
    ParcoursImage(*Ecran, "48-rencontres-eleve");
  });
  // 49. The student delegates of the councils: Martin, put in the first class and made a
  // delegate, is listed with his birth date and class; students being managed one by one, his
  // class is not changed from this list.
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    ASSERT_GE(Ecole.Classes.size(), 2u);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TEleve::ChangerClasseSur(base, eleveRencontres, Ecole.Classes[0], &r));
    ASSERT_TRUE(TEleve::ModifierDateSur(base, eleveRencontres, lundiDeLAnnee(base) - 5000, &r));
    ASSERT_TRUE(TEleve::ChangerStatutDelegueSur(base, eleveRencontres, true, true, false, &r));
    delete r;
  });
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "ELEVE", "LISTE")); });
  ajouter([&] {
    TFicheListeParticipantsConseil* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeParticipantsConseil*>(w); l != nullptr && l->PanelFenetre->isVisible())
        liste = l;
    ASSERT_NE(liste, nullptr) << "the delegates list of the councils";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    liste->Choix().RadioButtonTous->OnClick(liste->Choix().RadioButtonTous);
    liste->Actualiser(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(LignesListe(*liste->ListeParticipants), 1);
    const std::uint32_t n = liste->RangeeDeLigne(liste->ListeParticipants->FixedRows());
    EXPECT_EQ(liste->Contenu().NomLigne(n), "Martin");
    EXPECT_EQ(liste->Contenu().ClasseLigne(n), TAccesClasses::GetNom(base, Ecole.Classes[0]));
    EXPECT_FALSE(liste->Contenu().TexteColonne(n, "ColParticipantDateNaissance").empty());
    EXPECT_FALSE(liste->CreationParSaisie()) << "students managed: no delegate is typed";
    EXPECT_FALSE(liste->ModifierDelegue(n, TChampConvoque::Classe, {"", "", 0, Ecole.Classes[1], 0}));
    EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, eleveRencontres), Ecole.Classes[0]);
    // His birth date and class, the school's, have the list's background beyond their text.
    TBVSkinListe& delegues = *liste->ListeParticipants;
    delegues.ViderSelection();
    for (const char* c : {"ColParticipantDateNaissance", "ColParticipantClasse"}) {
      // The column scrolled in view first: the list is narrower than its columns.
      const int colonne = delegues.GetRangColonneAffichee(delegues.NumeroColonne(c)) - 1;
      delegues.ListeInterne()->SetColonneGauche(colonne);
      const QImage cellules = delegues.ListeInterne()->grab().toImage();
      const TRect r = delegues.RectangleDeCellule(colonne, delegues.FixedRows());
      EXPECT_EQ(cellules.pixelColor(r.Right - 4, (r.Top + r.Bottom) / 2),
                VersQColor(TBVSkinListe::CouleurFondSkinListe(delegues.ListeInterne())))
          << c;
    }
    delegues.ListeInterne()->SetColonneGauche(0);
    ParcoursImage(*Ecran, "49-delegues-conseils");
  });
  // 50. The teachers' unavailabilities for the session: with one teacher selected in the list,
  // his week timetable over the session's open dates shows under the unavailability grid.
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "PROF", "INDISPO")); });
  ajouter([&] {
    TFicheListeParticipantsConseil* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeParticipantsConseil*>(w); l != nullptr && l->PanelFenetre->isVisible())
        liste = l;
    ASSERT_NE(liste, nullptr) << "the teachers list of the councils";
    liste->Choix().RadioButtonTous->OnClick(liste->Choix().RadioButtonTous);
    liste->Actualiser(0);
    ASSERT_GE(LignesListe(*liste->ListeParticipants), 1);
    liste->ListeParticipants->ViderSelection();
    liste->ListeParticipants->SelectionnerLigne(liste->ListeParticipants->FixedRows());
    liste->ListeParticipants->SurSelection(liste->ListeParticipants);
    QCoreApplication::processEvents();
    TFicheAffichageIndispoProf* indispo = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffichageIndispoProf*>(w); f != nullptr && f->PanelAffichageIndispoProf->isVisible())
        indispo = f;
    ASSERT_NE(indispo, nullptr) << "the participants' unavailability display";
    indispo->Actualiser(1);
    const TLigneParticipantConseil* professeur =
        liste->Contenu().Ligne(liste->RangeeDeLigne(liste->ListeParticipants->FixedRows()));
    ASSERT_NE(professeur, nullptr);
    EXPECT_EQ(indispo->RessourceEmploiDuTemps(), (TRessourceEmploiDuTempsSession{1, professeur->Numero}));
    EXPECT_TRUE(indispo->EmploiDuTemps->isVisible());
    ParcoursImage(*Ecran, "50-indisponibilites-professeur-emploi-du-temps");
  });
  // 51. The weekly planning of daily management drives the course card in its diagnostic view:
  // a placed course of the shown teacher, selected on the planning, opens the card; its frame
  // double-clicked shows the refusals of the course's place on its first week, framed in green.
  ajouter([&] { ASSERT_TRUE(Afficher("QUOTI", "PROF", "PLANNINGSEMAINE")); });
  ajouter([&] {
    TFicheGrillePlanningHebdomadaire* planning = FicheGrillePlanningHebdomadaire();
    ASSERT_NE(planning, nullptr) << "the weekly planning";
    if (TBVSkinListe* liste = ListeAffichage()) CliquerLigne(*liste, 1);
    planning->Actualiser(0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(planning->Grille->isVisible());
    ASSERT_EQ(planning->Etat.Genre, 0) << "a teacher's planning";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const TypeDomaineHebdomadaire affichees = planning->Grille->SemainesAffichees();
    std::uint32_t choisi = 0;
    TypeDomaineHebdomadaire semaines;
    for (const std::uint32_t c : Ecole.Cours) {
      TypeCours tc;
      if (choisi != 0 || !TCours::Lire(base, c, tc) || tc.Etat < 1 || tc.Etat > 3 || (tc.DomaineCours & affichees).EstVide())
        continue;
      const std::vector<std::uint32_t> profs =
          TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, GenreProfesseur, tc.DomaineCours);
      if (std::find(profs.begin(), profs.end(), planning->Etat.Ressource) == profs.end()) continue;
      choisi = c;
      semaines = tc.DomaineCours & affichees;
    }
    ASSERT_NE(choisi, 0u) << "a placed course of the teacher on the planning's weeks";
    ASSERT_TRUE(planning->Grille->SelectionnerCoursDepuisFenetre(choisi, semaines));
    planning->Actualiser(0);
    QCoreApplication::processEvents();
    TFicheCoursActualisee* carte = FicheCoursActualisee();
    ASSERT_TRUE(carte->isVisible()) << "the updated course card";
    ASSERT_FALSE(carte->Cadres().empty());
    EXPECT_EQ(carte->ContexteFiche, 2);
    EXPECT_FALSE(carte->Cadres()[0]->AvecDiagnostics()) << "asked by the planning without diagnostics";
    carte->Cadres()[0]->MontrerCours();
    QCoreApplication::processEvents();
    ASSERT_FALSE(carte->Cadres().empty());
    EXPECT_EQ(carte->CoursCourant, choisi);
    EXPECT_TRUE(carte->Cadres()[0]->AvecDiagnostics());
    EXPECT_EQ(carte->Cadres()[0]->CouleurBordure(), QColor(0x00, 0xBF, 0x00));
    ParcoursImage(*carte, "51-quotidien-planning-fiche-diagnostic");
    carte->Masquer();
  });
  // 52. The absent-teacher list beside the absence grid, under the program's catalogue: the
  // daily-life and absences work groups offer neither the family nor the councils column of
  // the teacher list, so the list shows neither, and a left press anywhere along its title row
  // opens neither the families menu nor the session periods' menu.
  ajouter([&] { ASSERT_TRUE(Afficher("QUOTI", "PROF", "GRILLE")); });
  ajouter([&] {
    TFicheListeAbsenceProfesseurs* absents = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeAbsenceProfesseurs*>(w); l != nullptr && l->Liste()->isVisible()) absents = l;
    ASSERT_NE(absents, nullptr) << "the absent-teacher list";
    ASSERT_NE(CatalogueColonnesListes(), nullptr);
    TBVSkinListe& liste = *absents->Liste();
    for (const std::uint8_t type : {TypeGroupeABS, TypeGroupeQUOTI})
      for (const char* colonne : {"ColProfFamille", "ColProfCns"}) {
        TLigneCatalogueColonne ligne;
        ASSERT_TRUE(TrouverColonne(*CatalogueColonnesListes(), type, listescatalogue::Professeurs, colonne, ligne));
        EXPECT_EQ(ligne.Options & (OptionColonneAffichable | OptionColonneAffichee), 0) << colonne << " " << int(type);
        EXPECT_FALSE(liste.ColonneVisible(colonne)) << colonne;
      }
    for (const char* colonne : {"ColProfNom", "ColProfPrenom", "ColProfRempPotentiel"})
      EXPECT_TRUE(liste.ColonneVisible(colonne)) << colonne;
    int menus = 0;
    const auto periodes = absents->OuvrirMenuPeriodesSession, familles = absents->OuvrirMenuFamilles;
    absents->OuvrirMenuPeriodesSession = [&menus](const std::vector<TEntreeMenuPeriodesSession>&, const QPoint&) { ++menus; };
    absents->OuvrirMenuFamilles = [&menus](const std::vector<TEntreeMenuPeriodesSession>&, const QPoint&) { ++menus; };
    const TRect titre = liste.RectangleDeCellule(0, 0);
    int presses = 0;
    for (int x = 2; x < liste.ListeInterne()->width(); x += 6, ++presses)
      liste.OnMouseDown(nullptr, Qt::LeftButton, {}, x, titre.Top + 3);
    absents->OuvrirMenuPeriodesSession = periodes;
    absents->OuvrirMenuFamilles = familles;
    EXPECT_GT(presses, 10);
    EXPECT_EQ(menus, 0);
    ParcoursImage(*Ecran, "52-quotidien-liste-professeurs-absents");
  });
  // 53. The timetable balance of the daily-life work group's subjects tab: opened by subject,
  // its subject rows at the first level, each under its subject's code, add up to the totals
  // row, and no subject held more hours than were planned.
  ajouter([&] { ASSERT_TRUE(Afficher("QUOTI", "MAT", "BILANZOK")); });
  ajouter([&] {
    TFicheAffBilanZOK* bilan = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffBilanZOK*>(w); f != nullptr && f->Panneau->isVisible()) bilan = f;
    ASSERT_NE(bilan, nullptr) << "the timetable balance";
    bilan->ChoisirNiveau(1);
    const TInfosAffichageBilanZOK& infos = bilan->Bilan();
    EXPECT_EQ(infos.ModeBilan, MB_Matiere);
    EXPECT_EQ(bilan->Colonnes().front(), std::string("ColMatiere"));
    ASSERT_GT(infos.NombreLignesVisiblesBilan(), 0u);
    double prevues = 0, assurees = 0;
    for (std::uint32_t rang = 1; rang <= infos.NombreLignesVisiblesBilan(); ++rang) {
      TLigneBilanZOK ligne;
      ASSERT_TRUE(infos.LireLigneBilan(rang, ligne)) << rang;
      EXPECT_EQ(ligne.Nature, NB_Matiere) << rang;
      EXPECT_FALSE(ligne.CodeMatiere.empty()) << rang;
      EXPECT_LE(ligne.HeuresAssurees.Valeur(), ligne.HeuresPrevues.Valeur()) << ligne.CodeMatiere;
      prevues += ligne.HeuresPrevues.Valeur();
      assurees += ligne.HeuresAssurees.Valeur();
    }
    EXPECT_GT(infos.TotalPrevu.Valeur(), 0.0);
    constexpr double uneMinute = 1.0 / 1440;  // durations are days: summed in another order
    EXPECT_NEAR(infos.TotalPrevu.Valeur(), prevues, uneMinute);
    EXPECT_NEAR(infos.TotalAssure.Valeur(), assurees, uneMinute);
    // Each figure of the hours columns stands apart from its neighbours: across a cell's text,
    // as many runs of inked columns as the figure has characters, none run into the next.
    const QImage image = bilan->Vue->grab().toImage();
    const auto encres = [&](int ligne, const char* colonne) {
      const QRect c = bilan->Vue->RectangleCellule(ligne, infos.PositionColonneBilan(colonne)).adjusted(3, 1, -3, -1);
      const QColor fond = image.pixelColor(c.left(), c.top());
      int runs = 0;
      bool avant = false;
      for (int x = c.left(); x <= c.right(); ++x) {
        bool encre = false;
        for (int y = c.top(); y <= c.bottom() && !encre; ++y) encre = image.pixelColor(x, y) != fond;
        if (encre && !avant) ++runs;
        avant = encre;
      }
      return runs;
    };
    const auto caracteres = [&](TDuree d) {
      std::string t;
      TOutilDuree::FormaterDuree(*Application->Contexte().BaseParNumero(0)->Contexte(), d, t);
      return static_cast<int>(std::count_if(t.begin(), t.end(), [](char x) { return x != ' '; }));
    };
    TLigneBilanZOK premiere;
    ASSERT_TRUE(infos.LireLigneBilan(1, premiere));
    EXPECT_EQ(encres(1, "ColHPrevues"), caracteres(premiere.HeuresPrevues)) << "the first row's planned hours";
    EXPECT_EQ(encres(1, "ColEcart"), caracteres(premiere.Ecart)) << "the first row's gap";
    const int totaux = static_cast<int>(infos.NombreLignesVisiblesBilan()) + 1;
    EXPECT_EQ(encres(totaux, "ColHAssurees"), caracteres(infos.TotalAssure)) << "the totals' held hours";
    ParcoursImage(*Ecran, "53-quotidien-bilan");
  });
  // 54. The meetings' table: one column per teacher of the current session, one row per family
  // met, under its title; a placed meeting's cell tells its start time.
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "RENC", "TAB")); });
  ajouter([&] {
    TFicheTableRencontre* table = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheTableRencontre*>(w); f != nullptr && f->ControlePrincipal()->isVisible()) table = f;
    ASSERT_NE(table, nullptr) << "the meetings' table lent to the work group";
    EXPECT_GT(table->ControlePrincipal()->width(), 500);
    EXPECT_TRUE(table->PanelTitreTableau->isVisible());
    EXPECT_EQ(table->PanelTitreTableau->Caption().toStdString(), TraduireOuCle("FicAffTableRencontreTableauRencontres"));
    ASSERT_TRUE(table->TableRencontre->isVisible());
    EXPECT_FALSE(table->Table().Lignes().empty());
    EXPECT_TRUE(std::ranges::any_of(table->Table().Colonnes(), [&](const TColonneTableRencontres& c) {
      return c.Professeur == Ecole.Professeurs[0];
    }));
    ParcoursImage(*Ecran, "54-tableau-rencontres");
  });
  // 55. The councils' guardians: their list under its title, its creation row designating
  // guardians of the school.
  ajouter([&] { ASSERT_TRUE(Afficher("CONS", "RESP", "LISTE")); });
  ajouter([&] {
    TFicheListeParticipantsConseil* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeParticipantsConseil*>(w); l != nullptr && l->PanelFenetre->isVisible())
        liste = l;
    ASSERT_NE(liste, nullptr) << "the guardians list of the councils";
    EXPECT_EQ(liste->PanelTitre->Caption().toStdString(), TraduireOuCle("FicheZOK_ListeResponsableConseilPanelTitre"));
    liste->Choix().RadioButtonTous->OnClick(liste->Choix().RadioButtonTous);
    liste->Actualiser(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(liste->ListeParticipants->isVisible());
    EXPECT_TRUE(liste->ListeParticipants->ColonneVisible("ColParticipantNom"));
    // Students managed: the creation row designates guardians of the school.
    EXPECT_TRUE(liste->Designation());
    EXPECT_EQ(liste->ListeParticipants->FixedRows(), 2) << "the creation row";
    ParcoursImage(*Ecran, "55-responsables-conseils");
  });
  // 56. The replacement summary of the daily-life teachers, for the two replacement teachers
  // of step 30: its header row on the light colour, each line the summary holds, and the grand
  // total on the dark colour just below the last line, its durations those of the lines.
  ajouter([&] { ASSERT_TRUE(Afficher("QUOTI", "PROF", "REMP")); });
  ajouter([&] {
    TFicheRecapitulatifRemplacement* recap = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheRecapitulatifRemplacement*>(w); f != nullptr && f->Panneau->isVisible()) recap = f;
    ASSERT_NE(recap, nullptr) << "the replacement summary";
    const std::vector<std::uint32_t> choisis{Ecole.Professeurs[0], Ecole.Professeurs[1]};
    recap->ProfesseursSelectionnes = [choisis] { return choisis; };
    recap->Actualiser(0);
    QCoreApplication::processEvents();
    const TRecapitulatifRemplacement& r = recap->Recapitulatif();
    const int n = static_cast<int>(r.NombreLignesAffichees());
    ASSERT_TRUE(recap->Vue->isVisible());
    const QImage i = recap->Vue->grab().toImage();
    const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
    const auto fond = [&](int ligne) {
      const QRect c = recap->Vue->RectangleCellule(ligne, 0);
      return i.pixelColor(c.left() + 1, c.top() + 2);
    };
    EXPECT_EQ(fond(0), VersQColor(jeu.Legere)) << "the header row";
    EXPECT_EQ(fond(n + 1), VersQColor(jeu.Foncee)) << "the grand total below " << n << " lines";
    double total = 0;
    for (std::uint32_t rang = 1; rang <= r.NombreLignesAffichees(); ++rang) {
      TypeLigneRecapitulatifRemplacement l;
      ASSERT_TRUE(r.LireLigne(rang, l));
      if (!l.EstTotal) total += l.Durees[DR_Duree].Valeur();
    }
    EXPECT_NEAR(r.Totaux[DR_Duree].Valeur(), total, 1.0 / 1440);
    ParcoursImage(*Ecran, "56-quotidien-recapitulatif-remplacement");
  });
  // 57. The replacement status dialog from the Edit menu over a replacement teacher of step 30:
  // its box shows the teacher a replacement, with the subjects group open; unticked and
  // validated, the teacher is no longer a replacement.
  ajouter([&] {
    TContexteFichesCours* k = ContexteFichesCours();
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->EditionProfesseurs, nullptr) << "the teacher selection the dialog reads";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t professeur = Ecole.Professeurs[0];
    ASSERT_TRUE(TAccesProfesseurs::GetRemplacantPotentiel(base, professeur));
    k->EditionProfesseurs->SelectionnerProfesseurs({professeur});
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      auto* cadre = d != nullptr ? dynamic_cast<TCadreStatutRemplacant*>(d->Cadre()) : nullptr;
      ASSERT_NE(cadre, nullptr) << "the replacement status dialog";
      vu = true;
      EXPECT_EQ(cadre->CheckBoxRemplacant->State(), cbChecked);
      EXPECT_TRUE(cadre->GroupBoxMatiere->isEnabled());
      ParcoursImage(*d, "57-quotidien-statut-remplacant");
      QTest::mouseClick(cadre->CheckBoxRemplacant, Qt::LeftButton);
      EXPECT_EQ(cadre->CheckBoxRemplacant->State(), cbUnchecked);
      d->Bouton(BVBOK)->Cliquer();
    });
    ASSERT_TRUE(Declencher("CmdModifierStatutRemplacant"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(vu);
    EXPECT_FALSE(TAccesProfesseurs::GetRemplacantPotentiel(base, professeur));
  });
  // 58. The teachers' meeting grid: the first teacher's evening laid out by the hour.
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "PROF", "ZOK")); });
  ajouter([&] {
    TFicheGrilleRencontre* grille = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheGrilleRencontre*>(w); f != nullptr && f->Grille() != nullptr && f->Grille()->isVisible())
        grille = f;
    ASSERT_NE(grille, nullptr) << "the teachers' meeting grid";
    EXPECT_GT(grille->Grille()->width(), 200);
    ParcoursImage(*Ecran, "58-grille-rencontres-professeur");
  });
  // 59-61. The guardians' tab with Martin's first guardian chosen: his unavailabilities, his
  // meetings' wishes and his meeting grid.
  std::uint32_t responsableRencontres = 0;
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    for (const std::uint32_t n :
         TRencontre::RencontresDEleveDansSession(base, eleveRencontres, SessionRencontreCourante(base)))
      for (const std::uint32_t g : ResponsablesDeRencontre(base, n))
        if (responsableRencontres == 0) responsableRencontres = g;
    ASSERT_NE(responsableRencontres, 0u) << "Martin's meetings have a guardian";
    TServicesModificationsListesKit().RemplacerSelection(GenreResponsablesRencontre, {responsableRencontres});
    ASSERT_TRUE(Afficher("RENC", "RESP", "INDISPO"));
  });
  ajouter([&] {
    TFicheAffIndisponibiliteRencontre* indispo = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffIndisponibiliteRencontre*>(w); f != nullptr && f->Grille->isVisible())
        indispo = f;
    ASSERT_NE(indispo, nullptr) << "the guardians' unavailability display";
    EXPECT_EQ(indispo->Ressources(), std::vector<std::uint32_t>{responsableRencontres});
    ParcoursImage(*Ecran, "59-indisponibilites-responsable");
  });
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "RESP", "DESI")); });
  ajouter([&] {
    TFicheAffDesideratasRencontre* desi = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffDesideratasRencontre*>(w); f != nullptr && f->ListeDesiderata->isVisible())
        desi = f;
    ASSERT_NE(desi, nullptr) << "the guardians' wishes display";
    EXPECT_GE(desi->Lignes().Nombre(), 1u) << desi->LabelMessage->Caption().toStdString();
    ParcoursImage(*Ecran, "60-desideratas-responsable");
  });
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "RESP", "ZOK")); });
  ajouter([&] {
    TFicheGrilleRencontre* grille = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheGrilleRencontre*>(w); f != nullptr && f->Grille() != nullptr && f->Grille()->isVisible())
        grille = f;
    ASSERT_NE(grille, nullptr) << "the guardians' meeting grid";
    ParcoursImage(*Ecran, "61-grille-rencontres-responsable");
  });
  // 62-64. The students' tab with Martin chosen: his guardians' pages host the
  // unavailabilities, the wishes and the meeting grid.
  const auto pageEleve = [&]<class Page, class Interieur>(std::type_identity<Page>, std::type_identity<Interieur>,
                                                          const char* affichage, const char* image,
                                                          auto verifier) {
    ajouter([&, affichage] {
      TServicesModificationsListesKit().RemplacerSelection(GenreElevesRencontre, {eleveRencontres});
      ASSERT_TRUE(Afficher("RENC", "ELEVE", affichage));
    });
    ajouter([&, image, verifier] {
      Page* pages = nullptr;
      for (QWidget* w : QApplication::allWidgets())
        if (auto* o = dynamic_cast<Page*>(w); o != nullptr) pages = o;
      ASSERT_NE(pages, nullptr) << "the students' page " << image;
      pages->Actualiser(0);
      QCoreApplication::processEvents();
      auto* interieur = dynamic_cast<Interieur*>(pages->Interieur());
      ASSERT_NE(interieur, nullptr) << "the display hosted by " << image;
      verifier(*interieur);
      ParcoursImage(*Ecran, image);
    });
  };
  pageEleve(std::type_identity<TFicheAffichageOngletDisponibiliteResponsable>{},
            std::type_identity<TFicheAffIndisponibiliteRencontre>{}, "INDISPO", "62-indisponibilites-eleve",
            [](TFicheAffIndisponibiliteRencontre& f) { EXPECT_TRUE(f.Grille->isVisible()); });
  pageEleve(std::type_identity<TFicheAffichageOngletDesideratasResponsable>{},
            std::type_identity<TFicheAffDesideratasRencontre>{}, "DESI", "63-desideratas-eleve",
            [](TFicheAffDesideratasRencontre& f) { EXPECT_GE(f.Lignes().Nombre(), 1u) << "Martin's meetings"; });
  pageEleve(std::type_identity<TFicheAffichageOngletGrilleResponsable>{}, std::type_identity<TFicheGrilleRencontre>{},
            "ZOK", "64-grille-rencontres-eleve", [](TFicheGrilleRencontre& f) {
              ASSERT_NE(f.Grille(), nullptr);
              EXPECT_TRUE(f.Grille()->isVisible());
            });
  // 65-66. A teacher of Martin's meeting dragged from the meeting card onto his meeting grid:
  // the teachers' tab opens on that teacher's grid.
  std::uint32_t professeurDepose = 0;
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TFicheGrilleRencontre* grille = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheGrilleRencontre*>(w); f != nullptr && f->Grille() != nullptr && f->Grille()->isVisible())
        grille = f;
    ASSERT_NE(grille, nullptr) << "Martin's meeting grid";
    const std::uint32_t session = SessionRencontreCourante(base);
    const std::vector<std::uint32_t> rencontres = TRencontre::RencontresDEleveDansSession(base, eleveRencontres, session);
    ASSERT_FALSE(rencontres.empty());
    TContenuFicheRencontre& contenu = ContexteRencontres(base).ContenuFicheRencontre;
    contenu.Reinitialiser(base, session);
    ASSERT_TRUE(contenu.Ajouter(base, rencontres.front()));
    TFicheRencontre& carte = FicheRencontreProgramme();
    carte.Reconstruire(base, true);
    carte.move(Ecran->frameGeometry().right() + 20, 0);
    ASSERT_GE(carte.LignesListe(2).size(), 2u);
    professeurDepose = carte.LignesListe(2)[1].Element;
    // Another teacher chosen beforehand, so that the grid shows the dropped one only by the drop.
    for (const std::uint32_t p : Ecole.Professeurs)
      if (p != professeurDepose) {
        TServicesModificationsListesKit().RemplacerSelection(GenreProfesseursRencontre, {p});
        break;
      }
    TBVMListe* l = carte.MultiListes->Liste(2);
    l->ViderSelection();
    l->SelectionnerLigne(1);
    QCursor::setPos(grille->Grille()->mapToGlobal(grille->Grille()->rect().center()));
    carte.MultiListes->SurSuppression(l);
    EXPECT_FALSE(carte.isVisible()) << "the card hidden by the drop";
  });
  ajouter([&] {
    TFicheGrilleRencontre* grille = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheGrilleRencontre*>(w); f != nullptr && f->Grille() != nullptr && f->Grille()->isVisible())
        grille = f;
    ASSERT_NE(grille, nullptr) << "the teachers' meeting grid";
    EXPECT_EQ(grille->Grille()->Genre(), GenreJourneeProfesseur);
    EXPECT_EQ(grille->Grille()->Ressource1(), professeurDepose);
    ParcoursImage(*Ecran, "65-grille-rencontres-depot-professeur");
  });
  // 67. The alignment list's teacher mode and the alignment dialog: two preparation services of
  // one subject made through the orders in two classes of a level, one of them with a teacher.
  // In teacher mode, on that level, both selected open the assignment dialog on the union of
  // their teachers, which Valider gives to both. In service mode the level is kept; both
  // selected are aligned through the alignment dialog, and a double click on one opens the
  // dialog on their alignment.
  std::vector<std::uint32_t> servicesAlignes;
  std::uint32_t niveauAlignes = 0;
  const auto listeAlignements = [] {
    TFicheAlignementClasse* alignements = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAlignementClasse*>(w); f != nullptr && f->PanelFond->isVisible()) alignements = f;
    return alignements;
  };
  const auto boite = [](TFicheAlignementClasse& f, std::uint32_t service) {
    const TGrilleAlignement& g = f.Liste()->Grille();
    for (std::size_t l = 0; l < g.Lignes.size(); ++l)
      for (std::size_t c = 0; c < g.Lignes[l].Cellules.size(); ++c)
        if (std::find(g.Lignes[l].Cellules[c].begin(), g.Lignes[l].Cellules[c].end(), service) !=
            g.Lignes[l].Cellules[c].end())
          return f.Grille->RectangleBoite(l, c, 0).center();
    ADD_FAILURE() << "no box for service " << service;
    return QPoint();
  };
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    // Two classes of one calendar, put on the first level when they do not share one.
    std::vector<std::uint32_t> classes;
    TypeClasse ca, cb;
    for (std::size_t i = 0; i < Ecole.Classes.size() && classes.empty(); ++i)
      for (std::size_t j = i + 1; j < Ecole.Classes.size() && classes.empty(); ++j)
        if (TAccesClasses::LireArticle(base, Ecole.Classes[i], ca) && TAccesClasses::LireArticle(base, Ecole.Classes[j], cb) &&
            ca.Calendrier == cb.Calendrier)
          classes = {Ecole.Classes[i], Ecole.Classes[j]};
    ASSERT_EQ(classes.size(), 2u) << "two classes of one calendar";
    niveauAlignes = ca.Niveau;
    if (ca.Niveau == 0 || ca.Niveau != cb.Niveau) {
      niveauAlignes = NiveauDeLigne(base, 1);
      for (const std::uint32_t c : classes) {
        TResultatParCode* r = nullptr;
        ASSERT_TRUE(TAccesClasses::Table(base)->AllerA(c));
        ASSERT_TRUE(ModifierNiveauClasse(TAccesClasses::Table(base), niveauAlignes, false, &r, 0));
        delete r;
      }
    }
    for (const std::uint32_t c : classes) {
      TypeServicePrevisionnel s;
      ArticleParDefautServicePrevisionnel(base, s);
      s.EstPere = 1;
      s.Classe = c;
      s.Matiere = Ecole.Matieres.front();
      s.DureeClasse = 2.0 / 24;
      TResultatParCode* r = nullptr;
      std::uint32_t service = 0;
      ASSERT_TRUE(CreerSurModeleGenre(GenreServicePrevisionnel, base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0,
                                      &service));
      delete r;
      servicesAlignes.push_back(service);
    }
    ASSERT_TRUE(AffecterProfesseursAuService(base, servicesAlignes.front(), {Ecole.Professeurs.front()}));
    ASSERT_TRUE(Afficher("PRER", "ALIGN", "PROF"));
  });
  ajouter([&] {
    TFicheAlignementClasse* alignements = listeAlignements();
    ASSERT_NE(alignements, nullptr) << "the alignment list in teacher mode";
    ASSERT_TRUE(alignements->BtnEnleverProf->isVisible());
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::vector<std::string> items = alignements->Liste()->ItemsNiveau();
    const auto item = std::find(items.begin(), items.end(), TNiveau::Libelle(base, niveauAlignes));
    ASSERT_NE(item, items.end());
    const int choix = static_cast<int>(item - items.begin());
    alignements->ComboNiveau->setCurrentIndex(choix);
    emit alignements->ComboNiveau->activated(choix);
    QCoreApplication::processEvents();
    ASSERT_EQ(alignements->Liste()->ChoixNiveau(), choix);
    const std::vector<std::uint32_t> montres = ServicesDeLaGrille(alignements->Liste()->Grille());
    ASSERT_EQ(montres.size(), 2u) << "the two services of the level";
    QWidget* grille = alignements->Grille;
    QTest::mouseClick(grille, Qt::LeftButton, {}, boite(*alignements, montres[0]));
    QTest::mouseClick(grille, Qt::LeftButton, Qt::ControlModifier, boite(*alignements, montres[1]));
    ASSERT_EQ(alignements->Liste()->Selection().size(), 2u);
    ASSERT_TRUE(alignements->BtnAligner->isEnabled());
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TFicheAffectationProfesseur*>(w);
      ASSERT_NE(d, nullptr) << "the teacher assignment dialog";
      vu = true;
      ParcoursImage(*d, "67-affectation-professeurs");
      d->BtnValider->Cliquer();
    });
    alignements->BtnAligner->Cliquer();
    QCoreApplication::processEvents();
    EXPECT_TRUE(vu);
    const std::string nom = TAccesProfesseurs::GetNom(base, Ecole.Professeurs.front());
    for (const std::uint32_t s : ServicesDeLaGrille(alignements->Liste()->Grille()))
      EXPECT_EQ(alignements->Liste()->TexteBoite(s), nom) << s;
    ParcoursImage(*Ecran, "67-alignements-professeurs");
  });
  ajouter([&] { ASSERT_TRUE(Afficher("PRER", "ALIGN", "SERV")); });
  ajouter([&] {
    TFicheAlignementClasse* alignements = listeAlignements();
    ASSERT_NE(alignements, nullptr) << "the alignment list in service mode";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    EXPECT_EQ(alignements->Liste()->Niveau(), static_cast<std::int32_t>(niveauAlignes)) << "the level kept";
    EXPECT_EQ(alignements->ComboNiveau->currentIndex(), alignements->Liste()->ChoixNiveau());
    EXPECT_NE(alignements->ComboNiveau->currentIndex(), 0);
    const std::vector<std::uint32_t> services = ServicesDeLaGrille(alignements->Liste()->Grille());
    ASSERT_EQ(services.size(), 2u);
    QWidget* grille = alignements->Grille;
    QTest::mouseClick(grille, Qt::LeftButton, {}, boite(*alignements, services[0]));
    QTest::mouseClick(grille, Qt::LeftButton, Qt::ControlModifier, boite(*alignements, services[1]));
    ASSERT_EQ(alignements->Liste()->ActionPrincipale(), ActionAlignementCreer);
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TFicheAlignement*>(w);
      ASSERT_NE(d, nullptr) << "the alignment dialog";
      vu = true;
      ParcoursImage(*d, "67-dialogue-alignement");
      d->BtnValider->Cliquer();
    });
    alignements->BtnAligner->Cliquer();
    QCoreApplication::processEvents();
    ASSERT_TRUE(vu);
    const TGrilleAlignement& g = alignements->Liste()->Grille();
    ASSERT_EQ(ServicesDeLaGrille(g).size(), 2u);
    std::set<std::uint32_t> alignes;
    for (const std::uint32_t s : ServicesDeLaGrille(g)) {
      TypeServicePrevisionnel sp;
      ASSERT_TRUE(LireServicePrevisionnel(base, s, sp));
      ASSERT_NE(sp.AlignementMatierePrevisionnel, 0u);
      alignes.insert(AlignementDeAlignementMatiere(base, sp.AlignementMatierePrevisionnel));
    }
    EXPECT_EQ(alignes.size(), 1u) << "one alignment";
    // A double click on an aligned box: the dialog on that alignment, its colour; cancelled.
    const std::uint32_t alignement = *alignes.begin();
    TypeAlignementPrevisionnel a;
    ASSERT_TRUE(LireAlignementPrevisionnel(base, alignement, a));
    QTest::mouseClick(grille, Qt::LeftButton, {}, boite(*alignements, ServicesDeLaGrille(g).front()));
    vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TFicheAlignement*>(w);
      ASSERT_NE(d, nullptr) << "the alignment dialog on the alignment";
      vu = true;
      const QImage image = d->grab().toImage();
      EXPECT_EQ(image.pixelColor(d->RectangleCouleur().center()), VersQColor(static_cast<TColor>(a.Couleur)));
      ParcoursImage(*d, "67-dialogue-alignement-edition");
      d->BtnAnnuler->Cliquer();
    });
    QTest::mouseDClick(grille, Qt::LeftButton, {}, boite(*alignements, ServicesDeLaGrille(g).front()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(vu);
    ParcoursImage(*Ecran, "67-alignements");
  });
  // 68. The cost of the forecast structures: a MEF of the first level and a structure of 2
  // classes and 1 group of 3 hours of the first subject for it (the sample has neither) make
  // the display "RECAP" show the level's column and the subject's row; the levels' button, its
  // three-dots picture, opens the level picker by the levels box's top-right corner, inside the
  // screen, the level ticked; validated, the display keeps that one level.
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerMEF(base, "2GT", "", "2GT", "Seconde générale et technologique", true, &r));
    ASSERT_TRUE(ModifierNiveauMEF(base, NiveauDeLigne(base, 1), &r));
    TypeStructurePRV structure = TStructurePRV::Vierge(base);
    structure.Niveau = NiveauDeLigne(base, 1);
    structure.Matiere = structure.SousMatiere = Ecole.Matieres.front();
    structure.Ponderation = TPonderation::NumeroNeutre(base);
    structure.DureeMEF = 3.0 / 24;
    structure.NombreClasses = 2;
    structure.NombreGroupes = 1;
    structure.GenreDuree = 1;
    ASSERT_TRUE(CreerStructurePRVSurModele(base, structure, &r));
    ASSERT_TRUE(Afficher("PRER", "BPREV", "RECAP"));
  });
  ajouter([&] {
    TFicheCoutStructurePRV* affichage = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheCoutStructurePRV*>(w); f != nullptr && f->PanelFond->isVisible()) affichage = f;
    ASSERT_NE(affichage, nullptr) << "the cost display";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const TCoutStructures& c = affichage->Modele().Cout();
    ASSERT_EQ(c.NiveauxCout().size(), 1u);
    ASSERT_EQ(c.MatieresCout().size(), 1u);
    EXPECT_TRUE(affichage->Tableau->isVisible());
    EXPECT_FALSE(c.TexteHeuresCellule(base, 0, 0).empty());
    EXPECT_TRUE(affichage->BtnNiveaux->Caption().isEmpty());
    EXPECT_FALSE(affichage->BtnNiveaux->Glyph().isNull()) << "the three dots";
    ParcoursImage(*Ecran, "68-cout-structures");
    bool vu = false;
    QTimer::singleShot(0, [&] {
      auto* choix = FenetreVisible<TFicheNiveauxStructurePRV>();
      if (choix == nullptr) return;
      vu = true;
      const TRectangleFenetre ecran = ZoneEcranKit(false);
      EXPECT_EQ(choix->pos(), affichage->RectangleChoixNiveaux(choix->size()).topLeft());
      EXPECT_LE(choix->pos().x() + choix->width(), ecran.Droite - 10);
      EXPECT_LE(choix->pos().y() + choix->height(), ecran.Bas - 40);
      EXPECT_TRUE(choix->BtnValider->isEnabled()) << "the level is ticked";
      ParcoursImage(*choix, "68-cout-structures-niveaux");
      choix->BtnValider->OnClick(choix->BtnValider);
    });
    affichage->BtnNiveaux->OnClick(affichage->BtnNiveaux);
    EXPECT_TRUE(vu) << "the level picker";
    EXPECT_EQ(affichage->Modele().NiveauxChoisis(), std::set<std::uint32_t>{NiveauDeLigne(base, 1)});
    EXPECT_TRUE(affichage->Tableau->isVisible());
  });
  // 69. The meetings' commands from the main menu. The table follows its chooser: a second
  // session with one meeting chosen above the table shows only that meeting's row, then the
  // first session again. On the meetings list a placed meeting is selected with the card shown;
  // the menu's lock of the selection asks and locks it, its "Durée" sets the longest length the
  // meeting's place allows, and the card shows the lock and the new length. Back on the table,
  // which shows no selection, none of the commands on the selected meetings is offered.
  std::uint32_t rencontreCommandes = 0;
  const char* imageCarteAvant = nullptr;
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "RENC", "TAB")); });
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t premiere = SessionRencontreCourante(base);
    ASSERT_NE(premiere, 0u);
    EXPECT_TRUE(CreerServicesRencontresKit(base)->AffichageRencontresSansListe()) << "the table has no list";
    TFicheTableRencontre* table = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheTableRencontre*>(w); f != nullptr && f->ControlePrincipal()->isVisible()) table = f;
    ASSERT_NE(table, nullptr);
    const std::size_t colonnesAvant = table->Table().Colonnes().size();
    TResultatParCode* r = nullptr;
    std::uint32_t seconde = 0, rencontre = 0;
    ASSERT_TRUE(CreerSessionRencontre(base, "Soirée 2", lundiDeLAnnee(base) + 7, 1020, 120, 5,
                                      TSessionRencontre::PeriodeParDefaut(base), &r, 0, &seconde));
    ASSERT_TRUE(CreerRencontre(base, seconde, eleveRencontres, Ecole.Professeurs[0], &r, 0, &rencontre));
    delete r;
    table->Actualiser(0);  // the chooser lists the new session
    const auto choisir = [&](std::uint32_t session) {
      const std::vector<std::uint32_t> parNom = SessionsRencontreParNom(base);
      const auto k = std::ranges::find(parNom, session) - parNom.begin();
      ASSERT_LT(k, static_cast<long>(parNom.size()));
      table->ChoixSession->ComboSession->setCurrentIndex(static_cast<int>(k));
      emit table->ChoixSession->ComboSession->activated(static_cast<int>(k));
      QCoreApplication::processEvents();
    };
    choisir(seconde);
    EXPECT_EQ(SessionRencontreCourante(base), seconde);
    ASSERT_EQ(table->Table().Colonnes().size(), 1u) << "the second session's one teacher";
    TBVSkinListe& l = *table->TableRencontre;
    ASSERT_EQ(l.RowCount(), l.FixedRows() + 1) << "one family met";
    const QImage image = l.ListeInterne()->grab().toImage();
    const QRect entete = VersQRect(l.RectangleDeCellule(0, l.FixedRows())).adjusted(2, 2, -2, -2);
    int encre = 0;
    for (int x = entete.left(); x <= entete.right(); ++x)
      for (int y = entete.top(); y <= entete.bottom(); ++y) encre += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(encre, 10) << "the family's row is painted";
    ParcoursImage(*Ecran, "69-tableau-seconde-session");
    choisir(premiere);
    EXPECT_EQ(table->Table().Colonnes().size(), colonnesAvant) << "the first session's table again";
    ASSERT_TRUE(Afficher("RENC", "RENC", "LISTE"));
    EXPECT_FALSE(CreerServicesRencontresKit(base)->AffichageRencontresSansListe()) << "the list display";
  });
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TFicheListeRencontre* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeRencontre*>(w); l != nullptr && l->PanelListeRencontre->isVisible()) liste = l;
    ASSERT_NE(liste, nullptr) << "the meeting list";
    liste->Actualiser(0);
    QCoreApplication::processEvents();
    int rang = -1;
    for (std::size_t i = 0; i < liste->Modele().Nombre(); ++i)
      if (rang < 0 && liste->Modele().Ligne(i).Etat == EtatRencontrePlacee) rang = static_cast<int>(i);
    ASSERT_GE(rang, 0) << "a placed meeting";
    const std::uint32_t rencontre = liste->Modele().Ligne(static_cast<std::size_t>(rang)).Rencontre;
    TBVSkinListe& l = *liste->ListeRencontres;
    l.ViderSelection();
    l.SelectionnerLigne(rang + 1);
    if (l.SurSelection) l.SurSelection(&l);
    ASSERT_EQ(SelectionRencontres(base), std::vector<std::uint32_t>{rencontre});
    ASSERT_TRUE(FicheRencontreProgramme().isVisible()) << "the card shows the selected meeting";
    rencontreCommandes = rencontre;
    imageCarteAvant = FicheRencontreProgramme().Image;
  });
  // The menu follows the selection once the step ends.
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t rencontre = rencontreCommandes;
    TFicheRencontre& carte = FicheRencontreProgramme();
    const char* imageAvant = imageCarteAvant;
    Messages.Messages.clear();
    Messages.Reponses = {mrYes};
    // Verrous > Verrouiller rencontre > La sélection (tag 11: the selection, locked).
    ASSERT_TRUE(Declencher("CmdVerrouillerRencontreLaSelection"));
    QCoreApplication::processEvents();
    ASSERT_EQ(Messages.Messages.size(), 1u) << "the lock is asked";
    EXPECT_EQ(Messages.Messages[0].Texte.rfind(TraduireOuCle("WinAffRencontreConfimerVerrouillage"), 0), 0u);
    Messages.Messages.clear();
    Messages.Reponses.clear();
    TypeRencontre a;
    ASSERT_TRUE(TRencontre::LireArticle(base, rencontre, a));
    EXPECT_EQ(a.Etat, EtatRencontreVerrouilleDure);
    EXPECT_TRUE(carte.isVisible());
    EXPECT_NE(carte.Image, imageAvant) << "the lock's picture on the card";
  });
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t rencontre = rencontreCommandes;
    TFicheRencontre& carte = FicheRencontreProgramme();
    TypeRencontre a;
    ASSERT_TRUE(TRencontre::LireArticle(base, rencontre, a));
    // The longest length the meeting's place allows, else one minute less than that.
    std::int32_t nouvelle = DureeMaximaleRencontre(base, rencontre);
    if (nouvelle == static_cast<std::int32_t>(a.Duree)) --nouvelle;
    ASSERT_GE(nouvelle, 3);
    bool saisie = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* f = dynamic_cast<TFicheFenetreSaisie*>(w);
      ASSERT_NE(f, nullptr) << "the number entry window";
      EXPECT_EQ(f->Modele().Valeur, static_cast<std::int32_t>(a.Duree)) << "opened on the meeting's length";
      saisie = true;
      EXPECT_TRUE(f->Modele().NombreSaisi(std::to_string(nouvelle)).empty());
      f->Modele().EditeurFerme();
      f->Afficher();
      ParcoursImage(*f, "69-saisie-duree-rencontre");
      f->BtnValider->OnClick(f->BtnValider);
    });
    // Edit > Durée.
    ASSERT_TRUE(Declencher("CmdModifierDureeRencontre"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(saisie);
    ASSERT_TRUE(TRencontre::LireArticle(base, rencontre, a));
    EXPECT_EQ(a.Duree, static_cast<std::uint32_t>(nouvelle));
    EXPECT_TRUE(carte.isVisible());
    EXPECT_EQ(carte.Duree.rfind(std::to_string(nouvelle) + " mn", 0), 0u) << carte.Duree;
    for (const TMessageEnregistre& m : Messages.Messages) ADD_FAILURE() << m.Texte;
    Messages.Messages.clear();
    ParcoursImage(*Ecran, "69-commandes-rencontre");
    ParcoursImage(carte, "69-fiche-rencontre-commandes");
  });
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "RENC", "TAB")); });
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    ASSERT_EQ(SelectionRencontres(base), std::vector<std::uint32_t>{rencontreCommandes}) << "the selection is kept";
    for (const char* nom : {"CmdVerrouillerRencontreLaSelection", "CmdDeverrouillerRencontreLaSelection",
                            "CmdDepositionnerRencontreLaSelection", "CmdSupprimerSelectionPourRencontre",
                            "CmdModifierRencontre", "CmdModifierMatiereRencontre", "CmdModifierDureeRencontre",
                            "CmdModifierPrioriteRencontre"}) {
      QAction* a = Item(nom);
      ASSERT_NE(a, nullptr) << nom;
      EXPECT_FALSE(a->isEnabled()) << nom << " on the table";
    }
    QAction* tout = Item("CmdSelectionnerRencontres");
    ASSERT_NE(tout, nullptr);
    EXPECT_TRUE(tout->isVisible()) << "the other commands keep their rules";
  });
  // 70. The meeting card of two meetings: the first two rows of the meetings tab's list
  // selected together, the card titles them "2 Rencontres" and counts each teacher's meetings.
  std::vector<std::uint32_t> deuxRencontres;
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "RENC", "LISTE")); });
  ajouter([&] {
    TFicheListeRencontre* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeRencontre*>(w); l != nullptr && l->PanelListeRencontre->isVisible()) liste = l;
    ASSERT_NE(liste, nullptr) << "the meeting list";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    liste->Actualiser(0);
    QCoreApplication::processEvents();
    ASSERT_GE(LignesListe(*liste->ListeRencontres), 2);
    TBVSkinListe& l = *liste->ListeRencontres;
    CliquerLigne(l, 1);
    const TRect deuxieme = l.RectangleDeCellule(0, l.FixedRows() + 1);
    QTest::mouseClick(l.ListeInterne(), Qt::LeftButton, Qt::ControlModifier, VersQRect(deuxieme).center());
    QCoreApplication::processEvents();
    deuxRencontres = SelectionRencontres(base);
    ASSERT_EQ(deuxRencontres.size(), 2u);
    ASSERT_TRUE(FicheRencontreExisteProgramme());
    TFicheRencontre& carte = FicheRencontreProgramme();
    EXPECT_TRUE(carte.isVisible());
    EXPECT_EQ(carte.Titre, "2 " + TraduireOuCle("FicRubriqueRencontreRencontres"));
    int comptes = 0;  // the teachers' counts cover both meetings
    for (const TFicheRencontre::TLigne& ligne : carte.LignesListe(2))
      if (!ligne.EnTete) comptes += std::atoi(ligne.Nombre.c_str());
    EXPECT_EQ(comptes, 2);
    QCoreApplication::processEvents();
    ParcoursImage(carte, "70-fiche-rencontre-deux-rencontres");
  });
  // 71. "Priorité" from the Edit menu over those two meetings: the teacher's wish made
  // indispensable and the family's wished, the caption shows priority 2; validated, both
  // meetings take the two wishes.
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    ASSERT_EQ(SelectionRencontres(base), deuxRencontres);
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      auto* cadre = d != nullptr ? dynamic_cast<TFramePrioriteRencontre*>(d->Cadre()) : nullptr;
      ASSERT_NE(cadre, nullptr) << "the priority dialog";
      vu = true;
      cadre->Cliquer(0, VoeuIndispensable);
      cadre->Cliquer(1, VoeuSouhaite);
      EXPECT_EQ(cadre->Modele().PrioriteAffichee(), 2);
      EXPECT_EQ(d->Caption().toStdString(), cadre->Modele().Titre());
      ParcoursImage(*d, "71-priorite-rencontres");
      d->Bouton(BVBYes)->Cliquer();
    });
    ASSERT_TRUE(Declencher("CmdModifierPrioriteRencontre"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(vu);
    for (const std::uint32_t m : deuxRencontres) {
      TypeRencontre a;
      ASSERT_TRUE(TRencontre::LireArticle(base, m, a));
      EXPECT_EQ(a.VoeuProfesseur, VoeuIndispensable);
      EXPECT_EQ(a.VoeuEleve, VoeuSouhaite);
    }
  });
  // 72-73. The period chooser opened from the meeting sessions list on the second session (made
  // with its meeting at step 69), beside the list, its whole-year row chosen; then that session
  // deleted from the list after its question, the first one left.
  std::uint32_t secondeSession = 0;
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    for (const std::uint32_t s : SessionsRencontreParNom(base))
      if (TSessionRencontre::GetLibelle(base, s) == "Soirée 2") secondeSession = s;
    ASSERT_NE(secondeSession, 0u) << "the second session of step 69";
    ASSERT_TRUE(Afficher("RENC", "SESS", "LISTE"));
  });
  ajouter([&] {
    TFicheListeSessionRencontre* sessions = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeSessionRencontre*>(w); l != nullptr && l->PanelListeSessionRencontre->isVisible())
        sessions = l;
    ASSERT_NE(sessions, nullptr) << "the meeting sessions list";
    sessions->Actualiser(0);
    ASSERT_EQ(LignesListe(*sessions->ListeSessions), 2);
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const QRect liste(sessions->ListeSessions->mapToGlobal(QPoint(0, 0)), sessions->ListeSessions->size());
    bool choisie = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TFicheSelection*>(w);
      ASSERT_NE(d, nullptr) << "the period chooser";
      EXPECT_EQ(d->Caption().toStdString(), TraduireOuCle("WinAffSessionRencontrePeriodeSession"));
      EXPECT_FALSE(QRect(d->pos(), d->size()).intersects(liste)) << "beside the sessions' list";
      ASSERT_GE(d->ListeSelection->RowCount(), 1);
      d->ListeSelection->SelectionnerLigne(1);
      ParcoursImage(*d, "72-choix-periode-session-rencontre");
      choisie = true;
      d->BoutonValiderClick();
    });
    (void)sessions->Modele().EditerPeriode(secondeSession);
    EXPECT_TRUE(choisie);
    TypeSessionRencontre article;
    ASSERT_TRUE(TSessionRencontre::LireArticle(base, secondeSession, article));
    EXPECT_EQ(article.Periode, PeriodesChoixSessionRencontre(base).front().first);
    Messages.Messages.clear();
    Messages.Reponses = {mrYes};
    ASSERT_TRUE(sessions->Modele().Supprimer(secondeSession));
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, TraduireOuCle("WinAffSessionRencontreSupprimerSession"));
    Messages.Messages.clear();
    EXPECT_FALSE(TSessionRencontre::Existe(base, secondeSession));
    sessions->Actualiser(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(LignesListe(*sessions->ListeSessions), 1);
    EXPECT_EQ(TSessionRencontre::GetLibelle(base, sessions->SessionDeLigne(sessions->ListeSessions->FixedRows())),
              "Soirée 1");
    // The lists take the application's skin: the classes' cells are on its light colour.
    EXPECT_TRUE(sessions->ListeClasseSession->EstSkinnee());
    ParcoursImage(*Ecran, "73-session-rencontre-supprimee");
  });
  // 74. Pupils per MEF and forecast class: a MEF of 30 planned pupils made through the orders,
  // followed by the forecast class of step 17 with 24 of them. The forecast classes' table
  // display shows the MEF's code over its column, the class's 24 in its cell and the total
  // "24 sur 30" in the totals line painted in the header colour.
  std::uint32_t mefRepartition = 0, classeRepartition = 0;
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerMEF(base, "MREP", "", "", "Seconde générale", true, &r));
    mefRepartition = TypeQo::ArticleCourant(TMEF::Table(base)->Curseur());
    ASSERT_TRUE(ModifierEffectifMEFMEFN(base, mefRepartition, 30, &r));
    ASSERT_TRUE(TClassePrev::ChercherParNom(base, "2NDE A"));
    classeRepartition = TypeQo::ArticleCourant(TClassePrev::Table(base)->Curseur());
    ASSERT_TRUE(CreerLien(GenreRelationClassePrevMef, base, classeRepartition, mefRepartition, 24, &r, 0));
    delete r;
    ASSERT_TRUE(Afficher("PRER", "CLASSEPREV", "TAB"));
  });
  ajouter([&] {
    TFicheAffRepartitionClassePrev* repartition = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffRepartitionClassePrev*>(w); f != nullptr && f->PanelFond->isVisible()) repartition = f;
    ASSERT_NE(repartition, nullptr) << "the pupils per MEF and forecast class";
    ASSERT_NE(repartition->Modele(), nullptr);
    ASSERT_NE(repartition->Grille, nullptr);
    EXPECT_TRUE(repartition->Grille->isVisible());
    EXPECT_FALSE(repartition->LabelAucunMEF->isVisible());
    EXPECT_FALSE(repartition->LabelTitre->text().isEmpty());
    const TAffichageRepartitionClassesPrev& m = *repartition->Modele();
    std::size_t mef = m.NombreMEF(), classe = m.NombreClasses();
    for (std::size_t k = 0; k < m.NombreMEF(); ++k)
      if (m.TexteCodeMEF(k) == "MREP") mef = k;
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    for (std::size_t c = 0; c < m.NombreClasses(); ++c)
      if (m.NomClasse(c) == TClassePrev::Nom(base, classeRepartition)) classe = c;
    ASSERT_LT(mef, m.NombreMEF());
    ASSERT_LT(classe, m.NombreClasses());
    EXPECT_EQ(m.TexteCellule(classe, mef), "24");
    EXPECT_EQ(m.TexteTotal(mef), "24 " + TraduireOuCle("FicAffRepartitionClassePrevSur") + " 30");
    // The totals line lies inside the display, in the header colour.
    const QImage image = repartition->PanelFond->grab().toImage();
    const QPoint o = repartition->Grille->mapTo(repartition->PanelFond, QPoint(0, 0));
    const QRect total = repartition->Grille->RectangleCellule(m.NombreClasses() + 2, mef + 1);
    ASSERT_TRUE(image.rect().contains(o + total.bottomRight())) << "the totals line is cut off";
    EXPECT_EQ(image.pixelColor(o + total.topLeft() + QPoint(2, 2)), VersQColor(JeuCouleursPredefini(0).Foncee));
    const QRect cellule = repartition->Grille->RectangleCellule(classe + 2, mef + 1);
    EXPECT_EQ(image.pixelColor(o + cellule.bottomRight() - QPoint(3, 3)), QColor(Qt::white));
    ParcoursImage(*Ecran, "74-repartition-classes-previsionnelles");
  });
  // 75. The pupils-per-structure dialog: the MEF list's configuration button opens it on the
  // base's head counts; a whole class of two more pupils typed, OK writes it to the base.
  ajouter([&] { ASSERT_TRUE(Afficher("PRER", "MEF", "LISTE")); });
  ajouter([&] {
    TFicheListeMEF* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheListeMEF*>(w); f != nullptr && f->PanelFenetreMEF->isVisible()) liste = f;
    ASSERT_NE(liste, nullptr) << "the MEF list";
    TBVFlatBoutonImage* configuration = liste->PanelTitreMEF->BoutonConfigurationControle();
    ASSERT_NE(configuration, nullptr);
    ASSERT_TRUE(configuration->isVisible());
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t classe = EffectifClasseDefautBase(base), reduit = EffectifGroupeDefautBase(base);
    // The dialog as the program shows it: the skinned boxes the program installs at start-up,
    // not the journey's recorder.
    const TProcedureMessage crochet = CrochetAfficherMessage;
    CrochetAfficherMessage = &AfficherMessageSkin;
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
      // The checks apart, so that the window is closed whatever they find.
      const auto regarder = [&] {
        ASSERT_NE(d, nullptr) << "the pupils-per-structure dialog";
        auto* c = d->findChild<QLineEdit*>("EditEffectifClasse");
        auto* g = d->findChild<QLineEdit*>("EditEffectifReduit");
        ASSERT_TRUE(c != nullptr && g != nullptr) << "the two head counts";
        vu = true;
        EXPECT_NE(d->windowTitle().toStdString().find(TraduireOuCle("FicElevesParStructureTitre")), std::string::npos)
            << d->windowTitle().toStdString();
        EXPECT_EQ(c->text().toStdString(), std::to_string(classe));
        EXPECT_EQ(g->text().toStdString(), std::to_string(reduit));
        EXPECT_TRUE(c->isVisible());
        EXPECT_TRUE(g->isVisible());
        ParcoursImage(*d, "75-eleves-par-structure");
        c->setText(QString::number(classe + 2));
      };
      regarder();
      if (d != nullptr && d->Bouton(vu ? BVBOK : BVBCancel) != nullptr) d->Bouton(vu ? BVBOK : BVBCancel)->Cliquer();
      else w->close();
    });
    QTest::mouseClick(configuration, Qt::LeftButton);
    QCoreApplication::processEvents();
    CrochetAfficherMessage = crochet;
    EXPECT_TRUE(vu);
    EXPECT_EQ(EffectifClasseDefautBase(base), classe + 2);
    EXPECT_EQ(EffectifGroupeDefautBase(base), reduit);
  });
  // 76. The teacher service display: the first teacher chosen in the teachers' list, the
  // teachers' tab's services display shows that teacher alone under its discipline rows; at its
  // last level its course rows are the teacher's courses, and its discipline row and painted
  // totals line add the hours of that teacher only.
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "PROF", "LISTE")); });
  std::uint32_t professeurServices = 0;
  ajouter([&] {
    TBVSkinListe* liste = ListeAffichage();
    ASSERT_NE(liste, nullptr);
    CliquerLigne(*liste, 1);
    TAffichageApp* a = Application->AffichageCourant();
    ASSERT_NE(a, nullptr);
    TypeTableauIndices choisis;
    (void)RessourcesSelectionnees(a->Genre, choisis);
    ASSERT_EQ(choisis.Nombre(), 1u);
    professeurServices = choisis.Element(1);
  });
  ajouter([&] { ASSERT_TRUE(Afficher("ZOKANNUEL", "PROF", "SERV")); });
  ajouter([&] {
    auto* services = dynamic_cast<TFicheAffichageServiceProfesseur*>(Application->FicheAffichageCourante());
    ASSERT_NE(services, nullptr) << "the teacher service display";
    ASSERT_NE(services->Modele(), nullptr);
    ASSERT_NE(services->ListeServices, nullptr);
    ASSERT_EQ(services->BoutonsDeploiement.size(), 4u);
    services->BoutonsDeploiement[3]->click();
    QCoreApplication::processEvents();
    const TAffichageListeServices& m = *services->Modele();
    EXPECT_EQ(m.Affichees().size(), m.Toutes().size());
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    std::set<std::uint32_t> montres;
    std::size_t premierProfesseur = m.Toutes().size();
    for (std::size_t i = 0; i < m.Toutes().size(); ++i) {
      const TLigneListeServices& l = m.Toutes()[i];
      if (l.Profondeur == TProfondeurServices::Ressource) {
        EXPECT_EQ(l.Ressource, professeurServices);
        if (premierProfesseur == m.Toutes().size()) premierProfesseur = i;
      }
    }
    ASSERT_LT(premierProfesseur, m.Toutes().size()) << "the teacher's row";
    EXPECT_EQ(m.Toutes()[premierProfesseur].Textes.Niveau2, TAccesProfesseurs::GetNom(base, professeurServices));
    // The teacher's courses as the base holds them (child courses counted by their father).
    std::set<std::uint32_t> attendus;
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, professeurServices)) {
      const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, r);
      TypeCours tc;
      if (TCours::Lire(base, c, tc) && tc.Parente != PC_CoursFils) attendus.insert(c);
    }
    ASSERT_FALSE(attendus.empty()) << "the sample's teacher teaches";
    // Every course row is one of the teacher's courses.
    for (const TLigneListeServices& l : m.Toutes())
      if (l.Profondeur == TProfondeurServices::Cours) EXPECT_TRUE(attendus.contains(l.Textes.Cours)) << l.Textes.Cours;
    // The discipline row and the totals line are the teacher's hours, not the school's.
    std::string total;
    TOutilDuree::FormaterEnHeuresEtMinutes(m.Toutes()[premierProfesseur].Textes.Occupation, total);
    EXPECT_EQ(m.TotauxLigne().Occupation, total);
    for (const TLigneListeServices& l : m.Toutes())
      if (l.Profondeur == TProfondeurServices::Discipline)
        EXPECT_EQ(l.Textes.Occupation, m.Toutes()[premierProfesseur].Textes.Occupation);
    EXPECT_FALSE(services->PanelTitreService->text().isEmpty());
    // The totals line under the occupation column, painted inside the display.
    const std::vector<TColonneServicesDeclaree> colonnes = m.Colonnes();
    std::size_t occupation = colonnes.size();
    for (std::size_t c = 0; c < colonnes.size(); ++c)
      if (colonnes[c].Colonne == TColonneServices::Occupation) occupation = c;
    ASSERT_LT(occupation, colonnes.size());
    const QImage image = services->PanelFond->grab().toImage();
    const QPoint o = services->ListeServices->mapTo(services->PanelFond, QPoint(0, 0));
    const QRect cellule = services->ListeServices->RectangleTotal(occupation);
    ASSERT_TRUE(image.rect().contains(o + cellule.bottomLeft())) << "the totals line is cut off";
    EXPECT_EQ(image.pixelColor(o + QPoint(cellule.left() + 2, cellule.bottom() - 2)), QColor(0xF0, 0xE6, 0xB4));
    ParcoursImage(*Ecran, "76-services-professeurs");
  });
  // 77-79. The preparation prints of the aligned services of step 67, each opened by File >
  // Imprimer on its display, printed to PDF through the file dialog and read back.
  // (The print windows' headers cannot join this file's: each is found by its class name.)
  const auto imprimerEnPDF = [&](const char* cle, const char* classe, const std::filesystem::path& pdf, const char* image) {
    std::string courante;
    ASSERT_TRUE(Application->CleAffichageCourant(courante));
    ASSERT_EQ(courante, cle);
    std::filesystem::remove(pdf);
    auto fenetre = std::make_shared<bool>(false);
    Ensuite([fenetre, classe, pdf, image] {
      QWidget* fiche = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && std::string_view(typeid(*w).name()).find(classe) != std::string_view::npos) fiche = w;
      ASSERT_NE(fiche, nullptr) << "no print window " << classe;
      TBVSkinImprimanteListe* reglages = nullptr;
      for (QWidget* w : fiche->findChildren<QWidget*>())
        if (auto* p = dynamic_cast<TBVSkinImprimanteListe*>(w)) reglages = p;
      ASSERT_NE(reglages, nullptr) << "the print settings panel";
      *fenetre = true;
      ParcoursImage(*fiche, image);
      TBVSkinImprimanteListe& panneau = *reglages;
      QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
      Ensuite([pdf] {
        auto* fichier = FenetreVisible<QFileDialog>();
        ASSERT_NE(fichier, nullptr) << "no PDF file dialog";
        fichier->selectFile(QString::fromStdString(pdf.string()));
        QMetaObject::invokeMethod(fichier, "accept");
      });
      QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
      if (fiche->isVisible()) {
        ADD_FAILURE() << "the print window stays open after printing";
        fiche->close();
      }
    });
    Declencher("CmdImprimer1");
    EXPECT_TRUE(*fenetre) << cle;
  };
  const auto textePDF = [](const std::filesystem::path& pdf) {
    EXPECT_TRUE(std::filesystem::is_regular_file(pdf)) << pdf;
    return std::filesystem::is_regular_file(pdf) ? essai::Commande("pdftotext -layout '" + pdf.string() + "' -")
                                                 : std::string();
  };
  // 77. The preparation of the first aligned class, chosen in the class list: its block's title,
  // its subject under the columns' header.
  ajouter([&] { ASSERT_TRUE(Afficher("PRER", "SPC", "SERV")); });
  ajouter([&] {
    TFichePreparationListeClasse* classes = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFichePreparationListeClasse*>(w); f != nullptr && f->PanelPreparationFenetreClasses->isVisible())
        classes = f;
    ASSERT_NE(classes, nullptr) << "the preparation's class list";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TypeServicePrevisionnel s;
    ASSERT_TRUE(LireServicePrevisionnel(base, servicesAlignes.front(), s));
    const int ligne = classes->LigneDElement(ElementClasse(s.Classe));
    ASSERT_GE(ligne, classes->Liste()->FixedRows());
    const TRect cellule = classes->Liste()->RectangleDeCellule(0, ligne);
    QTest::mouseClick(classes->Liste()->ListeInterne(), Qt::LeftButton, {},
                      QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
    QCoreApplication::processEvents();
    // The preparation beside the list rebuilds its rows for the class chosen: its service.
    const std::shared_ptr<TTablePreparation> table = SessionPrevision(base).TablePreparation;
    ASSERT_NE(table, nullptr);
    EXPECT_GT(table->NombreLignes(), 0u) << "the class's service";
    // The level row above the aligned classes names their level, its MEF headcount and the
    // classes its forecast structures need (the forecast works by MEF here), painted across the row.
    const std::uint32_t niveau = TAccesClasses::GetNiveau(base, s.Classe);
    const int ligneNiveau = classes->LigneDElement(ElementNiveau(niveau));
    ASSERT_GE(ligneNiveau, classes->Liste()->FixedRows()) << "the level row";
    std::string texteNiveau;
    for (int c = 0; c < classes->Liste()->ListeInterne()->ColCount() && texteNiveau.empty(); ++c)
      texteNiveau = classes->ValeurCellule(c, ligneNiveau).Texte;
    const std::string libelleNiveau = TNiveau::Libelle(base, niveau);
    ASSERT_FALSE(libelleNiveau.empty()) << "the aligned classes' level";
    std::uint32_t effectifMEF = 0;
    for (const std::uint32_t mef : TMEF::ListeDeNiveau(base, niveau)) effectifMEF += TMEF::GetEffectifMEF(base, mef);
    std::int32_t besoins = 0;
    for (const std::uint32_t structure : TStructurePRV::DeNiveau(base, niveau)) {
      TypeStructurePRV st;
      if (TStructurePRV::Lire(base, structure, st)) besoins = std::max(besoins, st.NombreClasses);
    }
    ASSERT_GT(besoins, 1) << "the level's structures need classes";
    EXPECT_EQ(texteNiveau, libelleNiveau + " (effectif MEF : " + std::to_string(effectifMEF) + ") - " +
                               std::to_string(besoins) + " classes nécessaires");
    const QImage imageListe = classes->Liste()->ListeInterne()->grab().toImage();
    const TRect rangee = classes->Liste()->RectangleDeCellule(0, ligneNiveau);
    int sombres = 0;
    for (int y = rangee.Top + 2; y < rangee.Bottom - 1; ++y)
      for (int x = rangee.Left + 2; x < rangee.Left + 40 && x < imageListe.width(); ++x)
        sombres += qGray(imageListe.pixel(x, y)) < 110 ? 1 : 0;
    EXPECT_GT(sombres, 10) << "the level's label painted at the row's start";
    ParcoursImage(*Ecran, "77-preparation-classe");
  });
  ajouter([&] {
    imprimerEnPDF("PRER.SPC.SERV", "TFicheImpPreparationServiceClasse", dossierPDF / "preparation.pdf", "77-impression-preparation");
  });
  ajouter([&] {
    const std::string texte = textePDF(dossierPDF / "preparation.pdf");
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    TypeServicePrevisionnel s;
    ASSERT_TRUE(LireServicePrevisionnel(base, servicesAlignes.front(), s));
    for (const std::string& attendu :
         {TraduireOuCle("FicImpPreparationServiceClasseServiceDeLaClasse") + " " + TAccesClasses::GetNom(base, s.Classe),
          TMatiere::LibelleDe(base, s.Matiere), TraduireOuCle("FicServiceClassePRVMatiere")})
      EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  });
  // 78. The class service summary of the aligned classes' level: both classes and the subject.
  ajouter([&] { ASSERT_TRUE(Afficher("PRER", "SPC", "RECAP")); });
  ajouter([&] {
    TFicheAffPreparationRecapitulatifServiceClasse* recapitulatif = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAffPreparationRecapitulatifServiceClasse*>(w); f != nullptr && f->PanelFond->isVisible())
        recapitulatif = f;
    ASSERT_NE(recapitulatif, nullptr) << "the class service summary";
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const int item = recapitulatif->ComboNiveau->findText(QString::fromStdString(TNiveau::Libelle(base, niveauAlignes)));
    ASSERT_GE(item, 0) << "the aligned classes' level";
    recapitulatif->ComboNiveau->setCurrentIndex(item);
    emit recapitulatif->ComboNiveau->activated(item);
    QCoreApplication::processEvents();
    ParcoursImage(*Ecran, "78-recapitulatif-niveau");
  });
  ajouter([&] {
    imprimerEnPDF("PRER.SPC.RECAP", "TFicheImpPreparationRecapitulatifServiceClasse", dossierPDF / "recapitulatif.pdf", "78-impression-recapitulatif");
  });
  ajouter([&] {
    const std::string texte = textePDF(dossierPDF / "recapitulatif.pdf");
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    for (const std::uint32_t service : servicesAlignes) {
      TypeServicePrevisionnel s;
      ASSERT_TRUE(LireServicePrevisionnel(base, service, s));
      EXPECT_NE(texte.find(TAccesClasses::GetNom(base, s.Classe)), std::string::npos) << texte;
    }
    // The subject's line (by its code) with the two classes' two hours.
    const std::string code = TMatiere::GetCode(base, Ecole.Matieres.front());
    const std::size_t ligne = texte.find("\n" + code + " ");
    ASSERT_NE(ligne, std::string::npos) << code << "\n" << texte;
    const std::string suite = texte.substr(ligne + 1, texte.find('\n', ligne + 1) - ligne - 1);
    EXPECT_NE(suite.find("2h00"), suite.rfind("2h00")) << suite;
  });
  // 79. The alignment print of the level: both classes, the subject and the teacher given.
  ajouter([&] { ASSERT_TRUE(Afficher("PRER", "ALIGN", "SERV")); });
  ajouter([&] {
    imprimerEnPDF("PRER.ALIGN.SERV", "TFicheImpPreparationAlignement", dossierPDF / "alignements.pdf", "79-impression-alignements");
  });
  ajouter([&] {
    const std::string texte = textePDF(dossierPDF / "alignements.pdf");
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    for (const std::uint32_t service : servicesAlignes) {
      TypeServicePrevisionnel s;
      ASSERT_TRUE(LireServicePrevisionnel(base, service, s));
      EXPECT_NE(texte.find(TAccesClasses::GetNom(base, s.Classe)), std::string::npos) << texte;
      EXPECT_NE(texte.find(TMatiere::LibelleDe(base, s.Matiere)), std::string::npos) << texte;
    }
  });
  // 80-83. The meeting commands of the menus on the first session's meeting list, each item
  // found enabled then triggered: the meeting locked at step 69 unlocked, then unplaced, by the
  // items of the selection; its subject changed through the subject chooser under its own
  // caption; then the meeting deleted after its question.
  const auto listeRencontres = [] {
    TFicheListeRencontre* liste = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* l = dynamic_cast<TFicheListeRencontre*>(w); l != nullptr && l->PanelListeRencontre->isVisible()) liste = l;
    return liste;
  };
  // The meeting's row selected, as a click on it does; the menus follow once the step ends.
  const auto selectionnerRencontre = [&](std::uint32_t rencontre) {
    TFicheListeRencontre* liste = listeRencontres();
    ASSERT_NE(liste, nullptr) << "the meeting list";
    liste->Actualiser(0);
    QCoreApplication::processEvents();
    int rang = -1;
    for (std::size_t i = 0; i < liste->Modele().Nombre(); ++i)
      if (liste->Modele().Ligne(i).Rencontre == rencontre) rang = static_cast<int>(i);
    ASSERT_GE(rang, 0) << "the meeting's row";
    TBVSkinListe& l = *liste->ListeRencontres;
    l.ViderSelection();
    l.SelectionnerLigne(rang + 1);
    if (l.SurSelection) l.SurSelection(&l);
    ASSERT_EQ(SelectionRencontres(Application->Contexte().BaseParNumero(0)), std::vector<std::uint32_t>{rencontre});
  };
  const auto etatRencontre = [&](std::uint32_t rencontre) {
    TypeRencontre a;
    return TRencontre::LireArticle(Application->Contexte().BaseParNumero(0), rencontre, a) ? a : TypeRencontre{};
  };
  ajouter([&] { ASSERT_TRUE(Afficher("RENC", "RENC", "LISTE")); });
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::vector<std::uint32_t> parNom = SessionsRencontreParNom(base);
    ASSERT_EQ(parNom.size(), 1u);
    if (SessionRencontreCourante(base) != parNom.front()) {
      TFicheChoixSessionRencontre* choix = nullptr;
      for (QWidget* w : QApplication::allWidgets())
        if (auto* c = dynamic_cast<TFicheChoixSessionRencontre*>(w); c != nullptr && c->isVisible()) choix = c;
      ASSERT_NE(choix, nullptr) << "the session chooser of the meeting list";
      choix->ComboSession->setCurrentIndex(0);
      emit choix->ComboSession->activated(0);
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(SessionRencontreCourante(base), parNom.front());
    ASSERT_EQ(etatRencontre(rencontreCommandes).Etat, EtatRencontreVerrouilleDure) << "locked at step 69";
    selectionnerRencontre(rencontreCommandes);
  });
  ajouter([&] {
    Messages.Messages.clear();
    Messages.Reponses = {mrYes};
    ASSERT_TRUE(Declencher("CmdDeverrouillerRencontreLaSelection"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(Messages.Messages.empty()) << "the unlock is asked";
    EXPECT_EQ(Messages.Messages[0].Texte.rfind(TraduireOuCle("WinAffRencontreConfimerDeverrouillage"), 0), 0u);
    Messages.Messages.clear();
    Messages.Reponses.clear();
    EXPECT_EQ(etatRencontre(rencontreCommandes).Etat, EtatRencontrePlacee);
    ParcoursImage(*Ecran, "80-rencontre-deverrouillee");
  });
  ajouter([&] {
    Messages.Messages.clear();
    Messages.Reponses = {mrYes};
    ASSERT_TRUE(Declencher("CmdDepositionnerRencontreLaSelection"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(Messages.Messages.empty()) << "the unplacing is asked";
    EXPECT_EQ(Messages.Messages[0].Texte.rfind(TraduireOuCle("WinAffRencontreConfimerDepositionnement"), 0), 0u);
    Messages.Messages.clear();
    Messages.Reponses.clear();
    const TypeRencontre a = etatRencontre(rencontreCommandes);
    EXPECT_EQ(a.Etat, EtatRencontreNonPlacee);
    EXPECT_EQ(a.Place, PlaceRencontreAucune);
    ParcoursImage(*Ecran, "81-rencontre-depositionnee");
    selectionnerRencontre(rencontreCommandes);
  });
  ajouter([&] {
    const std::uint32_t avant = etatRencontre(rencontreCommandes).PointeurMatiere;
    std::uint32_t matiere = 0;
    for (const std::uint32_t m : Ecole.Matieres)
      if (matiere == 0 && m != avant) matiere = m;
    ASSERT_NE(matiere, 0u) << "another subject";
    TFicheListeRencontre* liste = listeRencontres();
    ASSERT_NE(liste, nullptr);
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TFicheSelection*>(w);
      ASSERT_NE(d, nullptr) << "the subject chooser";
      vu = true;
      EXPECT_EQ(d->Caption().toStdString(), TraduireOuCle("WinAffRencontreSelectionnerMatiere"));
      EXPECT_EQ(d->BoutonAnnuler->Caption().toStdString(), TraduireOuCle("WinAffRencontreAnnuler"));
      // (The meetings' list takes the screen's width here: no room beside it to check.)
      d->ListeSelection->SelectionnerLigne(static_cast<int>(d->Session->Liste.LigneDeElement(0, matiere)));
      ParcoursImage(*d, "82-choix-matiere-rencontre");
      d->BoutonValiderClick();
    });
    Messages.Reponses = {mrYes};
    ASSERT_TRUE(Declencher("CmdModifierMatiereRencontre"));
    QCoreApplication::processEvents();
    Messages.Reponses.clear();
    EXPECT_TRUE(vu);
    EXPECT_EQ(etatRencontre(rencontreCommandes).PointeurMatiere, matiere);
    for (const TMessageEnregistre& m : Messages.Messages) ADD_FAILURE() << m.Texte;
    Messages.Messages.clear();
    selectionnerRencontre(rencontreCommandes);
  });
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    Messages.Messages.clear();
    Messages.Reponses = {mrYes};
    ASSERT_TRUE(Declencher("CmdSupprimerSelectionPourRencontre"));
    QCoreApplication::processEvents();
    Messages.Reponses.clear();
    EXPECT_EQ(Messages.Messages.size(), 1u) << "the deletion is always asked";
    Messages.Messages.clear();
    TypeRencontre a;
    EXPECT_FALSE(TRencontre::LireArticle(base, rencontreCommandes, a)) << "the meeting deleted";
    EXPECT_TRUE(SelectionRencontres(base).empty());
    ParcoursImage(*Ecran, "83-rencontre-supprimee");
  });
  // 84. A meeting created for Martin from the students' tab: the teacher choice lists the
  // teachers his family does not meet yet (his meeting with the first teacher was deleted at
  // step 83, the second one he still meets; never the not-designated teacher), by name, under
  // its own caption; the first teacher chosen gives Martin his meeting with him.
  ajouter([&] {
    TServicesModificationsListesKit().RemplacerSelection(GenreElevesRencontre, {eleveRencontres});
    ASSERT_TRUE(Afficher("RENC", "ELEVE", "COURS"));
  });
  ajouter([&] {
    TNetBase* base = Application->Contexte().BaseParNumero(0);
    const std::uint32_t session = SessionRencontreCourante(base);
    const std::uint32_t premier = Ecole.Professeurs[0], second = Ecole.Professeurs[1];
    const auto rencontresAvec = [&](std::uint32_t professeur) {
      int n = 0;
      TypeRencontre a;
      for (const std::uint32_t m : TRencontre::RencontresDEleveDansSession(base, eleveRencontres, session))
        if (TRencontre::LireArticle(base, m, a) && a.PointeurProfesseur == professeur) ++n;
      return n;
    };
    ASSERT_EQ(rencontresAvec(premier), 0);
    ASSERT_GE(rencontresAvec(second), 1);
    bool vu = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TFicheSelection*>(w);
      ASSERT_NE(d, nullptr) << "the teacher choice";
      vu = true;
      EXPECT_EQ(d->Caption().toStdString(), TraduireOuCle("WinAffRencontreProfesseurs"));
      EXPECT_EQ(d->BoutonAnnuler->Caption().toStdString(), TraduireOuCle("WinAffRencontreFermer"));
      std::vector<std::uint32_t> offerts;
      for (int ligne = 1; ligne <= d->ListeSelection->RowCount(); ++ligne)
        if (d->Session->Liste.AllerALigne(static_cast<std::uint32_t>(ligne)) && d->Session->Liste.Courante() != nullptr)
          offerts.push_back(d->Session->Liste.Courante()->Numero);
      EXPECT_NE(std::ranges::find(offerts, premier), offerts.end()) << "the teacher no longer met";
      EXPECT_EQ(std::ranges::find(offerts, second), offerts.end()) << "the teacher met already";
      const std::uint32_t nonDesigne = TAccesProfesseurs::NumeroNonDesigne(base);
      ASSERT_NE(nonDesigne, 0u) << "the sample has its not-designated teacher";
      EXPECT_EQ(std::ranges::find(offerts, nonDesigne), offerts.end()) << "nobody to meet";
      d->ListeSelection->SelectionnerLigne(static_cast<int>(d->Session->Liste.LigneDeElement(0, premier)));
      ParcoursImage(*d, "84-choix-professeurs-rencontre");
      d->BoutonValiderClick();
    });
    Messages.Messages.clear();
    const TElementMenu element{.Nom = "CmdCreerNouvelleRencontre"};
    ASSERT_TRUE(CommandesMenus(*Application).ConseilsRencontres->CreerNouvelleRencontre(TCommandeMenu{element}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(vu);
    EXPECT_EQ(rencontresAvec(premier), 1) << "Martin's new meeting";
    for (const TMessageEnregistre& m : Messages.Messages) ADD_FAILURE() << m.Texte;
    Messages.Messages.clear();
    ParcoursImage(*Ecran, "84-rencontre-creee-eleve");
  });
  // No painter started on a null device, no picture looked up by an empty name, all along.
  avertissementsQt.clear();
  const QtMessageHandler avant = qInstallMessageHandler(&noterAvertissementQt);
  std::vector<std::string> traces;
  TContexteKit* kit = ContexteKit();
  ASSERT_NE(kit, nullptr);
  const auto tracer = kit->Tracer;
  kit->Tracer = [&traces, tracer](const std::string& t) {
    traces.push_back(t);
    if (tracer) tracer(t);
  };
  Derouler(std::move(etapes));
  kit->Tracer = tracer;
  qInstallMessageHandler(avant);
  for (const std::string& m : avertissementsQt) EXPECT_EQ(m.find("QPainter::begin"), std::string::npos) << m;
  for (const std::string& t : traces) EXPECT_NE(t, "Image introuvable : ");
  // No step ended by an exception, which the loop would only report.
  for (const std::string& t : traces) EXPECT_NE(t.rfind("Exception : ", 0), 0u) << t;
  if (HasFatalFailure()) return;
  // The base reopened holds the places of the calculation and the moved course at its new
  // place, and the program's check accepts it.
  FermerBase();
  {
    TContexteApplication contexte(&CreerBaseApplication);
    TNetBase* base = contexte.BaseParNumero(0);
    base->OuvrirBase(Fichier, {GOF_LectureSeule}, nullptr);
    std::vector<std::uint32_t> places;
    for (const std::uint32_t c : Ecole.Cours) {
      TypeCours tc;
      if (TCours::Lire(base, c, tc)) places.push_back(tc.Place);
    }
    EXPECT_EQ(places, PlacesApresCalcul);
    TypeCours tc;
    ASSERT_TRUE(TCours::Lire(base, deplace, tc));
    EXPECT_EQ(tc.Place, placeCible) << "the moved course";
  }
  const std::string verifier = std::string(BREVANOR_PROGRAMME) + " verifier '" + Fichier + "' > /dev/null";
  EXPECT_EQ(std::system(verifier.c_str()), 0) << verifier;
  for (const TMessageEnregistre& m : Messages.Messages) ADD_FAILURE() << "message: " << m.Texte;
}

// The preparation of the coming year at the end of a day, on its own since it empties the
// year's timetable: with the forecast by class pupil counts, the preparation's class list shows
// the transfer block; "Récupérer les classes prévisionnelles" asks first, a No changes nothing,
// a Yes puts the forecast classes in place of the year's classes and lessons, and the list shows
// them with the date of the transfer.
TEST_F(Parcours, LaRecuperationDesClassesPrevisionnellesPrepareLAnneeSuivante) {
  std::vector<std::function<void()>> etapes;
  const auto ajouter = [&](std::function<void()> e) { etapes.push_back(std::move(e)); };
  // The main base, once the program's loop opened it.
  TNetBase* base = nullptr;
  const auto classes = [&] {
    std::vector<std::string> noms;
    for (const std::uint32_t n : NumerosSelonIndex(TableClasse(base), 0))
      if (const std::string nom = TAccesClasses::GetNom(base, n); !nom.empty()) noms.push_back(nom);
    return noms;
  };
  const auto lecons = [&] {
    std::size_t n = 0;
    for (const std::uint32_t c : NumerosSelonIndex(TCours::Table(base), 0)) n += TCours::GetStatut(base, c) == SC_EnseignementNormal;
    return n;
  };
  const auto liste = [] {
    TFichePreparationListeClasse* l = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFichePreparationListeClasse*>(w); f != nullptr && f->PanelPreparationFenetreClasses->isVisible())
        l = f;
    return l;
  };
  std::vector<std::string> avant;
  ajouter([&] {
    base = Application->Contexte().BaseParNumero(0);
    ASSERT_NE(base, nullptr);
    IApplicationFonctionnalites* f = CommandesApplication(*Application).Fonctionnalites.get();
    ASSERT_NE(f, nullptr);
    TypeFonctionnalites fonctionnalites = f->LireFonctionnalites();
    DefinirFonctionnalite(fonctionnalites, "PrevisionServices", true);
    f->EcrireFonctionnalites(fonctionnalites);
    f->EcrireFonctionnalitesEffectives(fonctionnalites);
    AppliquerFonctionnalites(*f);
    Kit->AvancerHorloge(200);
    QCoreApplication::processEvents();
    // The forecast by the forecast classes' pupil counts, and two forecast classes.
    auto* zok = dynamic_cast<TNetBaseZoK*>(base);
    ASSERT_NE(zok, nullptr);
    ASSERT_TRUE(ReglageReussi(SetChamp<ChampModePrev1>(Application->Contexte(), zok->Infos(), true)));
    ASSERT_TRUE(CreerClassePrev(base, "2NDE A"));
    ASSERT_TRUE(CreerClassePrev(base, "2NDE B"));
    avant = classes();
    ASSERT_GT(lecons(), 0u);
    ASSERT_TRUE(Afficher("PRER", "SPC", "SERV"));
  });
  ajouter([&] {
    TFichePreparationListeClasse* l = liste();
    ASSERT_NE(l, nullptr) << "the preparation's class list";
    ASSERT_TRUE(l->PanelRecuperationClassesPrev->isVisible()) << "the transfer block";
    EXPECT_TRUE(l->BtnRecupereClassesPrev->isEnabled());
    EXPECT_FALSE(l->LabelDateDerniereRecup->isVisible()) << "never transferred";
    ParcoursImage(*Ecran, "66-recuperation-classes-avant");
    Messages.Messages.clear();
    Messages.Reponses = {mrNo};
    QTest::mouseClick(l->BtnRecupereClassesPrev, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, QuestionRecuperationClasses());
    EXPECT_EQ(classes(), avant);
    Messages.Messages.clear();
  });
  ajouter([&] {
    TFichePreparationListeClasse* l = liste();
    ASSERT_NE(l, nullptr);
    Messages.Reponses = {mrYes};
    QTest::mouseClick(l->BtnRecupereClassesPrev, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Messages.Messages.size(), 1u) << "the question; nothing was skipped, so no report";
    EXPECT_EQ(Messages.Messages[0].Texte, QuestionRecuperationClasses());
    Messages.Messages.clear();
    EXPECT_EQ(classes(), (std::vector<std::string>{"2NDE A", "2NDE B"}));
    EXPECT_EQ(lecons(), 0u);
    EXPECT_GT(DateDerniereRecuperation(base), 0.0);
  });
  ajouter([&] {
    TFichePreparationListeClasse* l = liste();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->LabelDateDerniereRecup->isVisible()) << "the date of the transfer";
    EXPECT_FALSE(l->LabelDateDerniereRecup->text().isEmpty());
    // A row for each new class (under its level's row).
    for (const std::uint32_t n : NumerosSelonIndex(TableClasse(base), 0))
      if (!TAccesClasses::GetNom(base, n).empty())
        EXPECT_GE(l->LigneDElement(ElementClasse(n)), l->Liste()->FixedRows()) << TAccesClasses::GetNom(base, n);
    ParcoursImage(*Ecran, "66-recuperation-classes-apres");
  });
  // The timetable courses of the new year from the forecast courses: the new classes on one
  // level, a preparation service of 2 h whole class and 1 h split in "2NDE A" with its teacher
  // and its forecast course; on that level, the alignment list's "Créer les cours" asks first,
  // makes the class's two courses and the two courses of each half, and a Yes to its closing
  // question shows the course list.
  std::uint32_t niveau = 0, classeA = 0;
  ajouter([&] {
    niveau = NiveauDeLigne(base, 1);
    ASSERT_NE(niveau, 0u);
    for (const std::uint32_t n : NumerosSelonIndex(TableClasse(base), 0)) {
      if (TAccesClasses::GetNom(base, n).empty()) continue;
      if (TAccesClasses::GetNom(base, n) == "2NDE A") classeA = n;
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(TAccesClasses::Table(base)->AllerA(n));
      ASSERT_TRUE(ModifierNiveauClasse(TAccesClasses::Table(base), niveau, false, &r, 0)) << (r != nullptr ? r->Message() : "");
      delete r;
    }
    ASSERT_NE(classeA, 0u);
    TypeServicePrevisionnel s;
    ArticleParDefautServicePrevisionnel(base, s);
    s.EstPere = 1;
    s.Classe = classeA;
    s.Matiere = Ecole.Matieres.front();
    s.Professeur = Ecole.Professeurs.front();
    s.DureeClasse = 2.0 / 24;
    s.DureeDedoublee = 1.0 / 24;
    s.NombreDeGroupes = 1;
    TResultatParCode* r = nullptr;
    std::uint32_t service = 0;
    ASSERT_TRUE(CreerSurModeleGenre(GenreServicePrevisionnel, base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0,
                                    &service)) << (r != nullptr ? r->Message() : "");
    delete r;
    r = nullptr;
    TypeCoursPrevisionnel c;
    c.ServicePrevisionnel = service;
    c.Lignes.Duree[0] = 1.0 / 24, c.Lignes.Nombre[0] = 2, c.Lignes.Periode[0] = 2, c.Lignes.Genre[0] = GenreDureeClasse;
    c.Lignes.Duree[1] = 1.0 / 24, c.Lignes.Nombre[1] = 2, c.Lignes.Periode[1] = 2, c.Lignes.Genre[1] = GenreDureeDedoublee;
    ASSERT_TRUE(CreerSurModeleGenre(GenreCoursPrevisionnel, base, "TOrdreCreerCoursPrevisionnelSurModele", &c, &r, 0))
        << (r != nullptr ? r->Message() : "");
    delete r;
    ASSERT_EQ(lecons(), 0u);
    ASSERT_TRUE(Afficher("PRER", "ALIGN", "SERV"));
  });
  ajouter([&] {
    TFicheAlignementClasse* alignements = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TFicheAlignementClasse*>(w); f != nullptr && f->PanelFond->isVisible()) alignements = f;
    ASSERT_NE(alignements, nullptr) << "the alignment list";
    const std::vector<std::string> items = alignements->Liste()->ItemsNiveau();
    const auto item = std::find(items.begin(), items.end(), TNiveau::Libelle(base, niveau));
    ASSERT_NE(item, items.end()) << "the new classes' level is offered";
    const int choix = static_cast<int>(item - items.begin());
    alignements->ComboNiveau->setCurrentIndex(choix);
    emit alignements->ComboNiveau->activated(choix);
    QCoreApplication::processEvents();
    ASSERT_EQ(alignements->Liste()->ChoixNiveau(), choix);
    ASSERT_TRUE(alignements->BtnCreerCours->isEnabled());
    ParcoursImage(*Ecran, "66-creation-cours-avant");
    Messages.Messages.clear();
    Messages.Reponses = {mrYes, mrYes};
    QTest::mouseClick(alignements->BtnCreerCours, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Messages.Messages.size(), 2u) << "the question, then the end and the offer of the course list";
    EXPECT_EQ(Messages.Messages[0].Texte, QuestionCoursDesClasses(true));
    EXPECT_EQ(Messages.Messages[1].Texte, TraduireOuCle("WinAffPreparationAlignementTermine") + "\r\n" +
                                              TraduireOuCle("WinAffPreparationAlignementBasuleSurCours"));
    Messages.Messages.clear();
    // Two courses of the class, two of each half, all with the service's subject and teacher.
    EXPECT_EQ(lecons(), 6u);
    std::set<std::uint32_t> deLaClasse;
    for (const std::uint32_t rel : TRelationCoursRessource::RelationsDeRessource(base, GenreClasse, classeA))
      deLaClasse.insert(TRelationCoursRessource::GetNumeroCours(base, rel));
    EXPECT_EQ(deLaClasse.size(), 2u);
    for (const bool premiere : {true, false}) {
      const std::uint32_t partie = PartieDeDedoublement(base, classeA, premiere);
      ASSERT_NE(partie, 0u) << "the class's halves";
      EXPECT_EQ(TRelationCoursRessource::RelationsDeRessource(base, GenrePartieDeClasse, partie).size(), 2u) << premiere;
    }
    for (const std::uint32_t cours : deLaClasse) {
      TypeCours tc;
      ASSERT_TRUE(TCours::Lire(base, cours, tc));
      EXPECT_EQ(tc.Matiere, Ecole.Matieres.front()) << cours;
      EXPECT_EQ(TCours::GetStatut(base, cours), SC_EnseignementNormal) << cours;
      const std::vector<std::uint32_t> profs = TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, Ecole.Professeurs.front());
      EXPECT_TRUE(std::any_of(profs.begin(), profs.end(), [&](std::uint32_t rel) {
        return TRelationCoursRessource::GetNumeroCours(base, rel) == cours;
      })) << "the service's teacher on course " << cours;
    }
    std::string courante;
    ASSERT_TRUE(Application->CleAffichageCourant(courante));
    EXPECT_EQ(courante, "ZOKANNUEL.COURS.LISTE") << "the course list shown";
    ParcoursImage(*Ecran, "66-creation-cours-liste");
  });
  Derouler(std::move(etapes));
  if (HasFatalFailure()) return;
  const std::string verifier = std::string(BREVANOR_PROGRAMME) + " verifier '" + Fichier + "' > /dev/null";
  FermerBase();
  EXPECT_EQ(std::system(verifier.c_str()), 0) << verifier;
  for (const TMessageEnregistre& m : Messages.Messages) ADD_FAILURE() << "message: " << m.Texte;
}

}  // namespace
}  // namespace brevanor::test
