// The program as its composition root assembles it: every window class that the work groups'
// tables name has its builder, or is listed below with the subsystem that will build it; the
// slots of the shell and of the menus are filled; the features every window reads answer from
// the current base's feature settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/resources/models/ChoixEleveClasses.h"
#include "app/application/ClesAffichages.h"
#include "app/application/GroupesDeTravail.h"
#include "app/application/TablesAffichages.h"
#include "app/application/menus/CommandesCommunes.h"
#include "app/application/menus/CommandesMenus.h"
#include "app/application/menus/MenusModele.h"
#include "app/application/menus/MenusRegles.h"
#include "app/application/GroupeDonnee.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/composition/Composition.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "app/windows/Impression.h"
#include "app/windows/OutilsEdition.h"
#include "app/windows/OutilsGroupes.h"
#include "engine/models/ModeleFonctionnalites.h"
#include "core/services/Qo.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/conversion/ServicesConversion.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Etablissements.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/OperationsCours.h"
#include "model/timetable/ServicesListes.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"
#include "print/outputs/AffichageCourantImpressions.h"
#include "ui/coursedialogs/LiaisonFicheCours.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "kernel/Traduire.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/PreferencesGrillesBase.h"
#include "ui/parameters/models/PagePreferencesGenerales.h"
#include "ui/resources/courses/NotifiableCours.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"
#include "ui/sheets/teachers/models/ServicesFichesProfesseurs.h"
#include "ui/displays/FichePlanningPole.h"
#include "ui/sheets/members/models/ListePoles.h"

namespace brevanor::test {
namespace {

// The window classes of the work groups that no built subsystem makes yet, each with the
// subsystem that will build it. An entry that gains its builder fails the test: the list only
// shrinks.
const std::map<std::string, std::string> classesEnAttente = {
    // ui/displays: the timetable displays still to build
    {"TFicheAffEleves", "ui/displays"},
    {"TFicheAffRechercheSalleLibre", "ui/displays"},
    {"TFicheAffSalleGestionGroupe", "ui/displays"}, {"TFicheContraintesMatiere", "ui/displays"},
    {"TFichePoidsMatieres", "ui/displays"},
    // daily: absences, replacements and daily management
    {"TFicheAffPermanenceEleve", "daily"}, {"TFicheAffStatDEP", "daily"},
    {"TFicheEtatDebutCours", "daily"}, {"TFicheListeAbsenceClasses", "daily"},
    {"TFicheModificationZOK", "daily"}, {"TFicheRecapitulatifCoursNonAssures", "daily"},
    {"TFicheResumeAbsence", "daily"}, {"TFicheStatAbsences", "daily"},
    // comm: mail, SMS and letters
    {"TFicheAffSMSEnvoyes", "comm"}, {"TFicheAffSMSType", "comm"}, {"TFicheArchiveCourrier", "comm"},
    {"TFicheLettreType", "comm"},
};

// The print windows of the print catalogue that no built subsystem makes yet: their prints
// open nothing. An entry that gains its builder fails the test.
const std::set<std::string> impressionsEnAttente = {
    "TFicheExportICAL",
};

// The menus' slots that no built subsystem fills yet, each with the subsystem that will fill it.
const std::map<std::string, std::string> slotsEnAttente = {
    {"Lettres", "comm"},
};

// Every class the tables name: the display's window and its list's.
std::map<std::string, std::string> classesDesGroupes() {
  std::map<std::string, std::string> classes;  // class, first display naming it
  for (std::string_view cle : OrdreGroupesDeTravail(true)) {
    const TDeclarationGroupe* d = DeclarationGroupeDeTravail(cle);
    if (d == nullptr) continue;
    for (const TLigneAffichage& l : d->Lignes)
      for (const std::string& classe : {std::string(l.ClasseFiche ? l.ClasseFiche : ""),
                                        LireNotesAffichage(l.Notes ? l.Notes : "").ClasseListe})
        if (!classe.empty()) classes.emplace(classe, ConstruireCleAffichage(std::string(cle), l.Onglet, l.Affichage));
  }
  return classes;
}

class CompositionApplication : public EditionOuverte {};

// The displays register their builders while an application object of the program runs, the
// lists of the members over its open base.
TEST_F(CompositionApplication, EveryWindowClassOfTheWorkGroupsHasItsBuilderOrItsSubsystem) {
  ComposerApplicationAvecFenetres(*Application, {});
  Ouvrir();
  const auto classes = classesDesGroupes();
  ASSERT_FALSE(classes.empty());
  std::string sansConstructeur;
  for (const auto& [classe, affichage] : classes)
    if (!ClasseFicheEnregistree(classe) && !classesEnAttente.contains(classe))
      sansConstructeur += classe + " (" + affichage + ") ";
  EXPECT_EQ(sansConstructeur, "") << "neither built nor awaiting a subsystem";
  for (const auto& [classe, sousSysteme] : classesEnAttente) {
    EXPECT_TRUE(classes.contains(classe)) << classe << ": no work group names it any more";
    EXPECT_FALSE(ClasseFicheEnregistree(classe)) << classe << ": built now, to be taken out of the list";
  }
}

// The program's registry holds the catalogue; a print whose window has no builder yet opens
// nothing and raises nothing.
TEST_F(CompositionApplication, EveryPrintOfTheCatalogueHasItsWindowOrAwaitsIt) {
  ComposerApplicationAvecFenetres(*Application, {});
  TDefinitionImpression& registre = Application->DefinitionImpression();
  ASSERT_EQ(registre.Definitions().size(), 135u);
  std::set<std::string> sansConstructeur;
  for (const auto& e : registre.Definitions())
    if (!ClasseFicheEnregistree(e.Definition->ClasseFiche)) sansConstructeur.insert(e.Definition->ClasseFiche);
  std::string nouveaux, construits;
  for (const std::string& c : sansConstructeur)
    if (!impressionsEnAttente.contains(c)) nouveaux += "\"" + c + "\", ";
  for (const std::string& c : impressionsEnAttente)
    if (!sansConstructeur.contains(c)) construits += c + " ";
  EXPECT_EQ(nouveaux, "") << "print windows without builder, not awaited";
  EXPECT_EQ(construits, "") << "built now, to be taken out of the list";
  TFenetresImpressionKit fenetres;
  for (const std::string& c : sansConstructeur) {
    TDefFormImpression d;
    d.ClasseFiche = c;
    bool creee = false;
    EXPECT_FALSE(fenetres.OuvrirFiche(d, nullptr, [&] { creee = true; })) << c;
    EXPECT_FALSE(creee) << c;
  }
}

TEST_F(CompositionApplication, TheShellAndTheMenusSlotsAreFilled) {
  ComposerApplicationAvecFenetres(*Application, {});
  TServicesShell& shell = Application->Shell();
  EXPECT_TRUE(shell.InactiviteFenetrePrincipale);
  EXPECT_TRUE(shell.ClasseGroupesParametres);
  EXPECT_TRUE(shell.EditerHeuresAHE);
  EXPECT_TRUE(shell.OuvrirBaseLigneDeCommande);
  EXPECT_FALSE(shell.CreateursFiches.empty());
  // What the meeting prints and the class choosers read of the meeting windows.
  EXPECT_NE(RencontresImpProgramme(), nullptr);
  EXPECT_NE(FenetresRencontresImpProgramme(), nullptr);
  EXPECT_NE(ServicesChoixClassesProgramme(), nullptr);
  // The parameters window's page tree is the program's, not the display model's plain one.
  ASSERT_TRUE(shell.ClasseGroupesParametres);
  EXPECT_NE(shell.ClasseGroupesParametres(), nullptr);
  // The menus' slots: each holds its subsystem's commands, not the default that answers "not
  // available", but those of subsystems not built yet.
  TCommandesMenus& menus = CommandesMenus(*Application);
  TCommandesApplication& communes = CommandesApplication(*Application);
  const auto rempli = [](const auto& slot) {
    using TDefaut = std::remove_cvref_t<decltype(*slot)>;
    return slot != nullptr && typeid(*slot) != typeid(TDefaut);
  };
  const std::map<std::string, bool> remplis = {
      {"Donnees", rempli(menus.Donnees)},
      {"Calcul", rempli(menus.Calcul)},
      {"Extractions", rempli(menus.Extractions)},
      {"Listes", rempli(menus.Listes)},
      {"FenetresAffichage", rempli(menus.FenetresAffichage)},
      {"DialoguesCours", rempli(menus.DialoguesCours)},
      {"Parametres", rempli(menus.Parametres)},
      {"FormesListes", rempli(menus.FormesListes)},
      {"Utilisateurs", rempli(menus.Utilisateurs)},
      {"Prevision", rempli(menus.Prevision)},
      {"ConseilsRencontres", rempli(menus.ConseilsRencontres)},
      {"Absences", rempli(menus.Absences)},
      {"Lettres", rempli(menus.Lettres)},
      {"Communes", rempli(communes.Communes)},
      {"Colonnes", rempli(communes.Colonnes)},
      {"Echanges", rempli(communes.Echanges)},
      {"Publication", rempli(communes.Publication)},
      {"Communication", rempli(communes.Communication)},
      {"Developpeur", rempli(communes.Developpeur)},
  };
  for (const auto& [slot, estRempli] : remplis) {
    const auto attente = slotsEnAttente.find(slot);
    if (attente == slotsEnAttente.end())
      EXPECT_TRUE(estRempli) << slot << ": neither filled nor awaiting a subsystem";
    else
      EXPECT_FALSE(estRempli) << slot << ": filled now by " << attente->second << ", to be taken out of the list";
  }
}

// The pole planning of the composed program works on the poles of the open base: the pole the
// poles list made current, its teachers, and its refusals told.
TEST_F(CompositionApplication, ThePolePlanningShowsThePoleTheListMadeCurrent) {
  ComposerApplicationAvecFenetres(*Application, {});
  Ouvrir();
  std::uint32_t pole = 0;
  std::string refus;
  ASSERT_TRUE(ServicesPoles().CreerPole("Sciences", pole, refus)) << refus;
  ServicesPoles().DefinirPoleCourant(pole);
  std::unique_ptr<QWidget> w(ConstruireFiche("TFicheAffPlanningPoleDisciplinaire"));
  auto* fenetre = dynamic_cast<TFichePlanningPole*>(w.get());
  ASSERT_NE(fenetre, nullptr);
  fenetre->Actualiser(0);
  EXPECT_EQ(fenetre->Etat().Pole, pole);
  EXPECT_TRUE(fenetre->Etat().Professeurs.empty());
  EXPECT_TRUE(fenetre->Etat().BoutonProfesseur);
  ServicesPoles().DefinirPoleCourant(0);
  fenetre->Actualiser(0);
  EXPECT_EQ(fenetre->Etat().Pole, 0u);
  EXPECT_FALSE(fenetre->Etat().BoutonProfesseur);
}

TEST_F(CompositionApplication, TheFeaturesAnswerFromTheCurrentBasesSettings) {
  // No base loaded: every feature off.
  EXPECT_FALSE(Application->Etat().Fonctionnalite("GestionCivilite"));
  EXPECT_FALSE(FonctionnaliteBaseCourante("GestionCivilite"));
  TNetBaseZoK& base = Ouvrir();
  // A base that keeps no feature settings: every feature off, in every place that asks.
  IServicesFichesProfesseurs professeurs;
  IServicesFichesResponsables responsables;
  const IContexteAffichages& conditions = Application->ContexteAffichagesApplication();
  const auto reponses = [&] {
    return std::vector<bool>{Application->Etat().Fonctionnalite("GestionCivilite"),
                             Application->FonctionnalitesBase("GestionCivilite"),
                             FonctionnaliteBaseCourante("GestionCivilite"),
                             conditions.Fonctionnalite("GestionCivilite"),
                             professeurs.GestionCivilite(),
                             responsables.GestionCivilite()};
  };
  EXPECT_EQ(reponses(), std::vector<bool>(6, false));

  TypeFonctionnalites fonctionnalites;
  DefinirFonctionnalite(fonctionnalites, "GestionCivilite", true);
  DefinirFonctionnalite(fonctionnalites, "GestionAHE", true);
  DefinirFonctionnalitesDeLaBase(base.Infos(), fonctionnalites);
  EXPECT_EQ(reponses(), std::vector<bool>(6, true));
  EXPECT_TRUE(Application->Etat().Fonctionnalite("GestionAHE"));  // a set feature: on with its members
  EXPECT_FALSE(Application->Etat().Fonctionnalite("GestionSMS"));
  EXPECT_FALSE(professeurs.GestionSMS());
  EXPECT_FALSE(Application->Etat().Fonctionnalite("PasUneFonctionnalite"));

  DefinirFonctionnalite(fonctionnalites, "GestionCivilite", false);
  DefinirFonctionnalitesDeLaBase(base.Infos(), fonctionnalites);
  EXPECT_EQ(reponses(), std::vector<bool>(6, false));
}

// The base opened in the composed program has the course lists' services and its engine's
// course masks, which the course operations ask.
TEST_F(CompositionApplication, TheOpenBaseHasTheCourseListsServicesAndTheEnginesMasks) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  ASSERT_NE(base.Contexte(), nullptr);
  EXPECT_NE(ServicesListes(*base.Contexte(), base.GetNumero()), nullptr);
  EXPECT_NE(MasquesCours(*base.Contexte(), base.GetNumero()), nullptr);
}

// A base read by the composed program has what its conversion asks of the rooms and of the
// displays: a room of an older base that holds no course at once holds one, the others are
// left; the display chosen for the base is the one the program shows it with.
TEST_F(CompositionApplication, TheConversionOfABaseReadCorrectsItsRoomsAndChoosesItsDisplay) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  TContexteApplication& contexte = *base.Contexte();
  const TServicesConversion& services = ServicesConversion(contexte, base.GetNumero());
  ASSERT_NE(services.Salles, nullptr);
  ASSERT_NE(services.Affichages, nullptr);

  TResultatParCode* r = nullptr;
  std::vector<std::uint32_t> salles;
  for (const std::uint32_t occurences : {0u, 3u}) {
    ASSERT_TRUE(CreerSalle(&base, "S" + std::to_string(occurences), &r)) << (r ? r->Message() : "");
    const std::uint32_t salle = TAccesSalles::Courante(&base);
    TypeSalle s;
    ASSERT_TRUE(TAccesSalles::LireArticle(&base, salle, s));
    s.NombreDOccurences = occurences;  // as an older base may hold it
    ASSERT_TRUE(TypeQo::Modifier(TAccesSalles::Table(&base)->Curseur(), salle, &s));
    salles.push_back(salle);
  }
  EXPECT_TRUE(ExecuterEtapeConversionB(contexte, base.GetNumero(), TEtapeConversion::CorrigerSalles, {}));
  EXPECT_EQ(TAccesSalles::GetNombreDOccurences(&base, salles[0]), 1u);
  EXPECT_EQ(TAccesSalles::GetNombreDOccurences(&base, salles[1]), 3u);

  services.Affichages->ChoisirAffichageCourant("ZOK", "SALLE", "LISTE");
  auto* preferences = dynamic_cast<TParametresUtilisateurPreferences*>(Application->ParametresUtilisateur());
  ASSERT_NE(preferences, nullptr);
  const std::string cle = preferences->Preferences(base.GetNumero()).CleAffichage;
  EXPECT_TRUE(cle.ends_with(".SALLE.LISTE")) << cle;
  EXPECT_TRUE(Application->AffichageDisponibleParCle(cle)) << cle;
}

// The rooms an older base's read put right are the ones the room list then shows: they alone
// are extracted, in place of the rooms extracted before, and the user is told once; a read
// that put no room right leaves the extraction as it was and says nothing.
TEST_F(CompositionApplication, TheRoomsPutRightByAReadAreTheOnesLeftExtracted) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  TContexteApplication& contexte = *base.Contexte();
  ASSERT_NE(ContexteGrilles(), nullptr);
  TResultatParCode* r = nullptr;
  std::vector<std::uint32_t> salles;
  for (const std::uint32_t occurences : {0u, 1u, 0u, 4u}) {
    ASSERT_TRUE(CreerSalle(&base, "R" + std::to_string(salles.size()), &r)) << (r ? r->Message() : "");
    const std::uint32_t salle = TAccesSalles::Courante(&base);
    TypeSalle s;
    ASSERT_TRUE(TAccesSalles::LireArticle(&base, salle, s));
    s.NombreDOccurences = occurences;
    ASSERT_TRUE(TypeQo::Modifier(TAccesSalles::Table(&base)->Curseur(), salle, &s));
    salles.push_back(salle);
  }
  ASSERT_TRUE(SetExtraitTousGenre(&base, 4, true));
  ASSERT_TRUE(SetExtraitSalle(&base, salles[2], false));
  static std::vector<std::string> messages;
  messages.clear();
  const TProcedureMessage crochet = CrochetAfficherMessage;
  CrochetAfficherMessage = [](bool, const std::string& texte, const std::string&, std::uint8_t, std::uint8_t, QWidget*,
                              int, int, int, bool) {
    messages.push_back(texte);
    return 1;
  };
  const auto extraites = [&] {
    std::vector<bool> e;
    for (const std::uint32_t s : salles) e.push_back(EstExtraitGenre(&base, 4, s));
    return e;
  };
  using E = TEtapeConversion;
  EXPECT_TRUE(ExecuterEtapeConversionB(contexte, base.GetNumero(), E::ExtraireSallesSimples, {}));
  EXPECT_EQ(extraites(), (std::vector<bool>{true, true, false, true}));
  EXPECT_TRUE(messages.empty());

  EXPECT_TRUE(ExecuterEtapeConversionB(contexte, base.GetNumero(), E::CorrigerSalles, {}));
  EXPECT_TRUE(ExecuterEtapeConversionB(contexte, base.GetNumero(), E::ExtraireSallesSimples, {}));
  EXPECT_EQ(extraites(), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(messages, std::vector<std::string>{TraduireOuCle("WinExtraCertainesSallesSimple")});
  // Told once: the next read's step finds nothing more to show.
  ASSERT_TRUE(SetExtraitSalle(&base, salles[3], true));
  EXPECT_TRUE(ExecuterEtapeConversionB(contexte, base.GetNumero(), E::ExtraireSallesSimples, {}));
  EXPECT_EQ(extraites(), (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(messages.size(), 1u);
  CrochetAfficherMessage = crochet;
}

// The Options menu of the composed program follows its preferences window: the page the window
// shows is ticked; while the window shows its categories, the pages that hang on the base
// (levels, modalities, absence reasons, students' families) are offered as the window offers
// them; with no window open nothing is ticked.
TEST_F(CompositionApplication, TheOptionsMenuFollowsTheOpenPreferencesWindow) {
  ComposerApplicationAvecFenetres(*Application, {});
  (void)Ouvrir();
  const std::unique_ptr<IApplicationMenus> etat = CreerApplicationMenusZOK(*Application);
  // The program's page tree, as the application makes it at its start once composed.
  ASSERT_TRUE(Application->Shell().ClasseGroupesParametres);
  const std::unique_ptr<TGroupesParametres> arbre = Application->Shell().ClasseGroupesParametres();
  ASSERT_NE(arbre, nullptr);
  arbre->CreerGroupesDeTravail();
  TGroupesParametres* groupes = arbre.get();
  const auto options = [&] {
    TModeleMenus m = CreerModeleMenus();
    TContexteMiseAJourMenus(*etat, true).MettreAJourMenuOptions(m);
    return m;
  };
  const auto onglet = [&](const char* groupe, const char* code) {
    return groupes->Chercher(groupe)->Onglets()->Chercher(code);
  };
  const std::vector<std::string> coches = {"CmdHoraires", "CmdHorairesImpression", "CmdDisciplines", "CmdAlternances"};
  const auto cochees = [&](const TModeleMenus& m) {
    std::vector<std::string> c;
    for (const std::string& n : coches)
      if (m.Item(n).Checked) c.push_back(n);
    return c;
  };
  EXPECT_TRUE(cochees(options()).empty());

  ASSERT_TRUE(onglet("GEN", "DISC")->Activer(true, 0));
  std::unique_ptr<TFicheParametresPrincipale> fiche(TFicheParametresPrincipale::Creer());
  fiche->SetGroupesDeTravail(groupes);
  fiche->show();
  ASSERT_EQ(fiche->OngletCourant(), onglet("GEN", "DISC"));
  TModeleMenus m = options();
  EXPECT_EQ(cochees(m), std::vector<std::string>{"CmdDisciplines"});
  // The students' families hang on students, which the new base does not manage.
  EXPECT_FALSE(onglet("FAM", "FAMELEVE")->Visible);
  struct TPageOfferte {
    const char *Item, *Groupe, *Code;
  };
  for (const TPageOfferte& p : {TPageOfferte{"CmdNiveaux", "GEN", "NIV"}, TPageOfferte{"CmdModalites", "GEN", "MODALITE"},
                                TPageOfferte{"CmdAbsence", "GEN", "MOTABS"}, TPageOfferte{"Eleve1", "FAM", "FAMELEVE"}})
    EXPECT_EQ(m.Item(p.Item).Visible, onglet(p.Groupe, p.Code)->EstDisponible()) << p.Item;
  EXPECT_FALSE(m.Item("Eleve1").Visible);
  // A tab the window shows is offered, the same tab hidden is not.
  TObjetAffichage* niveaux = onglet("GEN", "NIV");
  const bool visible = niveaux->Visible;
  for (const bool montre : {true, false}) {
    niveaux->Visible = montre;
    EXPECT_EQ(options().Item("CmdNiveaux").Visible, montre);
  }
  niveaux->Visible = visible;

  ASSERT_TRUE(onglet("ETAB", "HORAIRES")->Activer(true, 0));
  fiche->AfficherPage(onglet("ETAB", "HORAIRES"), fiche->SkinPanelArrondi);
  EXPECT_EQ(cochees(options()), std::vector<std::string>{"CmdHoraires"});

  fiche.reset();
  EXPECT_TRUE(cochees(options()).empty());
}

// An older base read by the composed program: the steps whose services the program gives
// (the grid option, the archive folder, the rooms, the headcounts, the group names of the
// precisions, the displays) run rather than being named as not done.
TEST_F(CompositionApplication, AnOlderBaseReadRunsTheStepsOfTheProgramsServices) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  TContexteApplication& contexte = *base.Contexte();
  const auto nonFaite = [](const TBilanConversion& b, TEtapeConversion e) {
    return std::find(b.NonFaites.begin(), b.NonFaites.end(), e) != b.NonFaites.end();
  };
  const auto faite = [&](const TBilanConversion& b, TEtapeConversion e) {
    return std::find(b.Etapes.begin(), b.Etapes.end(), e) != b.Etapes.end() && !nonFaite(b, e);
  };
  using E = TEtapeConversion;
  TBilanConversion tables;
  base.PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 10, 0, 5, 0));
  ConvertirTablesAnciennes(contexte, base.GetNumero(), &tables);
  EXPECT_TRUE(faite(tables, E::CorrigerSalles));
  TBilanConversion chargement;
  base.PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", 13, 0, 1, 2));
  ConvertirBaseAncienne(contexte, base.GetNumero(), &chargement);
  EXPECT_TRUE(faite(chargement, E::DossierArchivage));
  TBilanConversion apres;
  (void)TraiterApresLectureBase(contexte, base.GetNumero(), TVersionLogiciel::Nouvelle("ZOK", 13, 0, 2, 0), 0, {},
                                false, &apres);
  for (const E e : {E::CorrigerOptionGrille, E::BasculerEffectifs, E::CorrigerNomsGroupesPrecision,
                    E::ExtraireSallesSimples, E::TraduireColonnes})
    EXPECT_TRUE(faite(apres, e)) << static_cast<int>(e);
}

// The grids of the composed program read their preferences from the open base, and the base's
// course change subscriber has its engine's side.
TEST_F(CompositionApplication, TheGridsReadTheOpenBasesPreferencesAndItsSubscriberItsEngine) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  TContexteGrilles* grilles = ContexteGrilles();
  ASSERT_NE(grilles, nullptr);
  EXPECT_NE(dynamic_cast<TPreferencesGrillesBase*>(&grilles->GetPreferences()), nullptr);
  ASSERT_EQ(grilles->Base, &base);
  TypeInfosBase* infos = InfosBases(*base.Contexte(), base.GetNumero());
  ASSERT_NE(infos, nullptr);
  ASSERT_TRUE(ReglageReussi(SetRecommencerHeuresPleines(*base.Contexte(), *infos, true)));
  EXPECT_TRUE(grilles->GetPreferences().ApresMidiDecale());
  const TNotifiableCours* notifiable = NotifiableCoursDe(&base);
  ASSERT_NE(notifiable, nullptr);
  EXPECT_NE(notifiable->Moteur, nullptr);
}

// The data work groups read the open base's administration data through the program's
// services: the outside base's name by the version of the administration files (and the PROSEC
// reading), that version, the establishments holding such data; the distribution tab follows
// the program-wide switch of the general preferences.
TEST_F(CompositionApplication, TheDataWorkGroupsReadTheOpenBasesAdministrationData) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  IServicesGroupesDonnees* s = ServicesGroupesDonnees();
  ASSERT_NE(s, nullptr);
  base.Infos().VersionFichiersAdministration = 7;
  EXPECT_EQ(s->NomBaseAdministrative(0), "STS");
  EXPECT_EQ(s->NomBaseAdministrative(1), "SCONET");
  EXPECT_EQ(s->CodeVersionFichiersGEP(), 7);
  base.Infos().VersionFichiersAdministration = 5;
  EXPECT_EQ(s->NomBaseAdministrative(0), "GEP");
  EXPECT_EQ(s->NomBaseAdministrative(1), "GEP");
  EXPECT_EQ(s->CodeVersionFichiersGEP(), 5);
  TypeFonctionnalites fonctionnalites;
  DefinirFonctionnalite(fonctionnalites, "LecturePROSEC", true);
  DefinirFonctionnalitesDeLaBase(base.Infos(), fonctionnalites);
  EXPECT_EQ(s->NomBaseAdministrative(1), "PROECO");

  EXPECT_EQ(s->NombreEtablissementsAvecDonneesAdministratives(), 0u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreEtablissement, &base, "TOrdreModifierDateFichiersGEPEtablissement",
                                      TEtablissement::NumeroPrincipal(&base), &r, 0,
                                      [](TOrdreDBReseauModal* o) { o->SetDateHeure(0, 45000.0); }));
  Liberer(r);
  EXPECT_EQ(s->NombreEtablissementsAvecDonneesAdministratives(), 1u);

  for (const bool afficher : {true, false}) {
    TOptionsProgramme options = LireOptionsProgramme();
    options.AfficherRepartition = afficher;
    ASSERT_TRUE(EcrireOptionsProgramme(options));
    EXPECT_EQ(s->AfficherRepartition(), afficher);
  }
}

TEST_F(CompositionApplication, TheCurrentDisplaysGenreAndWorkGroupAreTheWorkGroupsOnes) {
  Ouvrir();
  EXPECT_EQ(Application->Etat().GenreAffichageCourant(), 0);  // nothing hosted yet
  EXPECT_EQ(Application->Etat().GroupeDeTravailCourant(), "");
  ASSERT_NE(Application->GroupesDeTravail(), nullptr);
  TFenetreGroupesEssai fenetre(*Application->GroupesDeTravail(), 800, 400);
  fenetre.Montrer();
  ASSERT_TRUE(Application->ActiverAffichage("ZOKANNUEL", "PROF", false, "SERVS"));
  EXPECT_EQ(Application->Etat().GenreAffichageCourant(), 6);  // the display's, not its work group's 5
  EXPECT_EQ(Application->Etat().GroupeDeTravailCourant(), "ZOKANNUEL");
  Application->GroupesDeTravail()->ChangerAffichage(nullptr, nullptr);
}

// The course sheet of the composed program reads the work group of the current display and
// the zoomed grid window, which is not open: no grid under any point, no row taken.
TEST_F(CompositionApplication, TheCourseSheetReadsTheCurrentWorkGroupAndTheZoomedGrid) {
  Ouvrir();
  const TFenetresFicheCours& fenetres = FenetresFicheCoursInscrites();
  ASSERT_TRUE(fenetres.TypeGroupeTravail && fenetres.GrilleZoomOuverte && fenetres.GrilleZoomMultiCalendriers &&
              fenetres.PointSurGrilleZoom && fenetres.DeposerSurGrilleZoom);
  EXPECT_EQ(fenetres.TypeGroupeTravail(), 0);
  ASSERT_NE(Application->GroupesDeTravail(), nullptr);
  TFenetreGroupesEssai fenetre(*Application->GroupesDeTravail(), 800, 400);
  fenetre.Montrer();
  ASSERT_TRUE(Application->ActiverAffichage("ZOKANNUEL", "PROF", false, "SERVS"));
  const TDeclarationGroupe* annuel = DeclarationGroupeDeTravail("ZOKANNUEL");
  ASSERT_NE(annuel, nullptr);
  EXPECT_EQ(fenetres.TypeGroupeTravail(), annuel->TypeAffichage);
  EXPECT_NE(fenetres.TypeGroupeTravail(), 0);
  EXPECT_FALSE(fenetres.GrilleZoomOuverte());
  EXPECT_FALSE(fenetres.GrilleZoomMultiCalendriers());
  EXPECT_FALSE(fenetres.PointSurGrilleZoom(400, 200));
  EXPECT_FALSE(fenetres.DeposerSurGrilleZoom(4));
  Application->GroupesDeTravail()->ChangerAffichage(nullptr, nullptr);
  EXPECT_EQ(fenetres.TypeGroupeTravail(), 0);
}

// The prints read the selection of the display current in the main window: the grid dialogs'
// data choice and current resource, the class-part links print's element; the subjects chosen
// only on the subjects' display.
TEST_F(CompositionApplication, ThePrintsReadTheSelectionOfTheCurrentDisplay) {
  Ouvrir();
  ASSERT_NE(Application->GroupesDeTravail(), nullptr);
  TFenetreGroupesEssai fenetre(*Application->GroupesDeTravail(), 800, 400);
  fenetre.Montrer();
  const auto selectionner = [](std::uint8_t genre, std::initializer_list<std::uint32_t> elements) {
    TypeTableauIndices& s = SelectionsParGenre()[genre].Selection;
    s.Reinitialiser();
    for (std::uint32_t e : elements) (void)s.Ajouter(e);
  };
  ASSERT_TRUE(Application->ActiverAffichage("ZOKANNUEL", "PROF", false, "LISTE"));
  selectionner(GenreAffichageProfesseurs, {9, 7});
  TSourcesRessourcesAffichages sources([] { return nullptr; });
  const std::vector<TEntreeRessourceImp> attendus = {{7, GenreImpProfesseur, 0}, {9, GenreImpProfesseur, 0}};
  EXPECT_EQ(sources.Liste(ChoixListeImpProfesseurs, 0), attendus);
  EXPECT_TRUE(sources.Liste(ChoixListeImpSalles, 0).empty());
  EXPECT_TRUE(sources.Liste(ChoixListeImpProfesseurs, 2).empty());  // no base: nothing of it
  TEntreeRessourceImp courante;
  ASSERT_TRUE(sources.RessourceCourante(courante));
  EXPECT_EQ(courante, attendus[0]);
  TAffichageCourantProgramme affichage;
  const TSelectionLiensImp liens = affichage.SelectionLiens();
  EXPECT_EQ(liens.Nombre, 2u);
  EXPECT_EQ(liens.Numero, 7u);
  EXPECT_EQ(liens.Genre, GenreProfesseur);
  TAffichageCourantImpProgramme grilles;
  selectionner(GenreAffichageMatieres, {4});
  EXPECT_TRUE(grilles.MatieresSelectionnees().empty()) << "not on the subjects' display";
  ASSERT_TRUE(Application->ActiverAffichage("ZOKANNUEL", "MAT", false, "LISTE"));
  selectionner(GenreAffichageMatieres, {5, 3});
  EXPECT_EQ(grilles.MatieresSelectionnees(), (std::vector<std::uint32_t>{3, 5}));
  EXPECT_FALSE(sources.RessourceCourante(courante)) << "a subject is no resource of a print";
  Application->GroupesDeTravail()->ChangerAffichage(nullptr, nullptr);
}

TEST_F(CompositionApplication, AFeatureBlockOfAnotherSizeCountsAsNoneAndAnAllOffRecordKeepsNoBlock) {
  TNetBaseZoK& base = Ouvrir();
  const std::uint8_t court[] = {1, 1, 1};
  DefinirBlocReglages(base.Infos(), ProprietaireBlocReglages::Fonctionnalites, court);
  EXPECT_EQ(FonctionnalitesDeLaBase(base.InfosLues()), TypeFonctionnalites{});
  EXPECT_FALSE(Application->Etat().Fonctionnalite("GestionCodeMatiere"));
  DefinirFonctionnalitesDeLaBase(base.Infos(), TypeFonctionnalites{});
  EXPECT_TRUE(BlocReglages(base.InfosLues(), ProprietaireBlocReglages::Fonctionnalites).empty());
}

}  // namespace
}  // namespace brevanor::test
