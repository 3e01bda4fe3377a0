// The menu slots the composed program fills: the developers' menu tells the version the current
// base was read with, and answers "not available" for the debug tools this build does not hold;
// the Edit menu's data commands read and change the open base, the class parts' two commands
// among them; the administration imports, not part of this build, say they are not available.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/application/menus/CommandesCommunes.h"
#include "app/application/menus/MenusModele.h"
#include "app/composition/Composition.h"
#include "app/application/menus/CommandesMenus.h"
#include "app/windows/OutilsEdition.h"
#include "core/objects/Version.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "model/courses/Cours.h"
#include "model/establishment/RepartitionCours.h"
#include "model/reference/Familles.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/displays/FenetrePartiesDeClasseProgramme.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/Messages.h"
#include "kernel/Traduire.h"

namespace brevanor::test {
namespace {

class CommandesSlotsProgramme : public EditionOuverte {
 protected:
  TElementMenu Element(const char* nom, const char* legende) {
    TElementMenu e;
    e.Nom = nom;
    e.Legende = legende;
    return e;
  }
};

TEST_F(CommandesSlotsProgramme, TheDevelopersMenuShowsTheVersionTheBaseWasReadWith) {
  ComposerApplicationAvecFenetres(*Application, {});
  ICommandesDeveloppeur& developpeur = *CommandesApplication(*Application).Developpeur;
  const TElementMenu version = Element("CmdVersionLueBase", "Version lue de la base");

  // No base loaded: nothing to tell, said so.
  EXPECT_FALSE(developpeur.VersionLueBase(TCommandeMenu{version}));
  ASSERT_EQ(Messages.Messages.size(), 1u);
  EXPECT_EQ(Messages.Messages[0].Titre, "Version LUE de la base");

  TNetBaseZoK& base = Ouvrir();
  // A version record other than the program's: the message shows the record kept, not the
  // program's own version.
  TVersionLogiciel lue = TVersionLogiciel::Nouvelle("", 9, 8, 7, 6);
  DefinirVersionFichierBase(base.Infos(), lue);
  Messages.Messages.clear();
  EXPECT_TRUE(developpeur.VersionLueBase(TCommandeMenu{version}));
  ASSERT_EQ(Messages.Messages.size(), 1u);
  EXPECT_EQ(Messages.Messages[0].Titre, "Version LUE de la base");
  EXPECT_EQ(Messages.Messages[0].Texte, "Version 9.8.7.6");

  lue.FixerProduit("Brevanor");
  DefinirVersionFichierBase(base.Infos(), lue);
  Messages.Messages.clear();
  EXPECT_TRUE(developpeur.VersionLueBase(TCommandeMenu{version}));
  ASSERT_EQ(Messages.Messages.size(), 1u);
  EXPECT_EQ(Messages.Messages[0].Texte, "Brevanor Version 9.8.7.6");

  // The debug tools are not part of this build: each item says it is not available.
  for (auto operation : {&ICommandesDeveloppeur::LancerTestAffichages, &ICommandesDeveloppeur::StopperTestAffichages,
                         &ICommandesDeveloppeur::ParametrerOptionsDebug}) {
    Messages.Messages.clear();
    const TElementMenu e = Element("cmdTestAffichageLancerCh", "Lancer");
    EXPECT_FALSE((developpeur.*operation)(TCommandeMenu{e}));
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, MessageCommandeNonDisponible(e));
  }
}

std::set<std::uint32_t> Ensemble(const std::vector<std::uint32_t>& v) { return {v.begin(), v.end()}; }

TEST_F(CommandesSlotsProgramme, TheDataCommandsReadTheOpenBasesCoursesResourcesAndFamilies) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.PourcentPeres = 20;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(&base, d, ecole)) << ecole.Erreur;
  ICommandesDonnees& donnees = *CommandesMenus(*Application).Donnees;

  // The linked resources: a class's parts only when parts are followed, a part's class only when
  // classes are.
  const auto seuls = [&](std::uint32_t n, std::uint8_t genre) {
    return Ensemble(donnees.CoursDesRessourcesLiees(n, genre, false, false));
  };
  bool partieAvecCours = false;
  for (std::size_t c = 0; c < ecole.Classes.size(); ++c) {
    SCOPED_TRACE(c);
    const std::uint32_t classe = ecole.Classes[c], a = ecole.Parties[2 * c], b = ecole.Parties[2 * c + 1];
    std::set<std::uint32_t> attendus = seuls(classe, GenreClasse);
    const std::set<std::uint32_t> coursA = seuls(a, GenrePartieDeClasse), coursB = seuls(b, GenrePartieDeClasse);
    partieAvecCours = partieAvecCours || !coursA.empty();
    for (const std::uint32_t n : coursA) EXPECT_FALSE(seuls(classe, GenreClasse).contains(n));
    attendus.insert(coursA.begin(), coursA.end());
    attendus.insert(coursB.begin(), coursB.end());
    EXPECT_EQ(Ensemble(donnees.CoursDesRessourcesLiees(classe, GenreClasse, false, true)), attendus);
    const std::set<std::uint32_t> partieEtClasse = Ensemble(donnees.CoursDesRessourcesLiees(a, GenrePartieDeClasse, true, false));
    for (const std::uint32_t n : seuls(classe, GenreClasse)) EXPECT_TRUE(partieEtClasse.contains(n)) << n;
    for (const std::uint32_t n : coursB) EXPECT_FALSE(partieEtClasse.contains(n) && !coursA.contains(n)) << n;
  }
  EXPECT_TRUE(partieAvecCours) << "the school gives no part a course: the check shows nothing";
  std::set<std::uint32_t> tous;
  for (const std::uint32_t p : ecole.Professeurs) {
    const std::set<std::uint32_t> cours = seuls(p, GenreProfesseur);
    tous.insert(cours.begin(), cours.end());
  }
  EXPECT_EQ(tous, Ensemble(ecole.Cours)) << "every course has its teacher";

  // Fathers and children.
  ASSERT_FALSE(ecole.Fils.empty());
  EXPECT_EQ(donnees.CoursPereDe(ecole.Fils[0]), ecole.Peres[0]);
  EXPECT_EQ(donnees.CoursPereDe(ecole.Peres[0]), ecole.Peres[0]);

  // Families of teachers: none, then one.
  EXPECT_FALSE(donnees.ExisteFamilles(2));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerFamille(&base, "Sciences", 2, &r));
  Liberer(r);
  EXPECT_TRUE(donnees.ExisteFamilles(2));
  EXPECT_FALSE(donnees.ExisteFamilles(4)) << "no family of classes";

  // The class-subject relations are brought in line through the engine of the open base.
  const TElementMenu preciser = Element("CmdPreciserCoursComplexes", "Préciser");
  EXPECT_TRUE(donnees.ActualiserRelationsClasseMatiere(TCommandeMenu{preciser}, ecole.Cours, ecole.Cours));
  EXPECT_TRUE(Messages.Messages.empty());
}

// The class parts' commands run over the display's selection: nothing selected, nothing is
// asked and nothing is answered "not available". Their window reads the classes and parts of
// the selection (the other resources left out), extracts only the groups given, and removes
// every pupil from the parts given, the pupils keeping their class and their other parts.
TEST_F(CommandesSlotsProgramme, TheClassPartsCommandsWorkOnTheSelectedPartsPupilsAndMarks) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.ElevesParClasse = 4;
  d.Groupes = 2;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(&base, d, ecole)) << ecole.Erreur;
  ICommandesDonnees& donnees = *CommandesMenus(*Application).Donnees;
  const TElementMenu liens = Element("CmdRetablirLiensParDefaut", "Rétablir les liens par défaut");
  const TElementMenu eleves = Element("CmdSupprimerElevesDesParties", "Supprimer les élèves des parties");
  EXPECT_TRUE(donnees.RetablirLiensParDefaut(TCommandeMenu{liens}));
  EXPECT_TRUE(donnees.SupprimerElevesDesParties(TCommandeMenu{eleves}));
  EXPECT_TRUE(Messages.Messages.empty());

  TypeInfosListe& infos = SelectionsParGenre()[3];
  const auto ancienne = infos.RessourceDElement;
  // Element e: a class below 100, a part from 100, a teacher from 200.
  infos.RessourceDElement = [](std::uint32_t e, std::uint32_t& n, std::uint8_t& g, std::uint32_t&, std::uint8_t&) {
    g = e < 100 ? GenreClasse : (e < 200 ? GenrePartieDeClasse : GenreProfesseur);
    n = e % 100;
    return true;
  };
  infos.Selection.Liberer();
  for (const std::uint32_t e : {ecole.Classes[0], 100 + ecole.Parties[3], 200 + ecole.Professeurs[0]})
    (void)infos.Selection.Ajouter(e);
  TFenetrePartiesDeClasseProgramme fenetre(&base, 3);
  EXPECT_EQ(fenetre.Selection(), (std::vector<TComposanteGroupe>{{GenreClasse, ecole.Classes[0]},
                                                                 {GenrePartieDeClasse, ecole.Parties[3]}}));

  // The command on the classes display with parts selected: asked, answered No, nothing
  // changes; answered Yes, the parts lose their pupils, the class keeps them.
  const auto nombre = [&](std::uint8_t genre, std::uint32_t r) {
    return TRelationRessourceEleve::ElevesDeRessource(&base, genre, r).size();
  };
  const std::uint32_t c = ecole.Parties[2], d2 = ecole.Parties[3];
  ASSERT_EQ(nombre(GenrePartieDeClasse, c) + nombre(GenrePartieDeClasse, d2), 4u);
  infos.Selection.Liberer();
  for (const std::uint32_t partie : {c, d2}) (void)infos.Selection.Ajouter(100 + partie);
  const TCommandeMenu commande{eleves, 0, 3};
  for (const int reponse : {mrNo, mrYes}) {
    Messages.Messages.clear();
    Messages.Reponses = {reponse};
    EXPECT_TRUE(donnees.SupprimerElevesDesParties(commande));
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, TraduireOuCle("WinAffPartieDeClasseConfimerSuppressionElevesParties2"));
    EXPECT_EQ(nombre(GenrePartieDeClasse, c) + nombre(GenrePartieDeClasse, d2), reponse == mrYes ? 0u : 4u);
  }
  EXPECT_EQ(nombre(GenreClasse, ecole.Classes[1]), 4u);
  Messages.Messages.clear();
  infos.Selection.Liberer();
  infos.RessourceDElement = ancienne;

  ASSERT_GE(ecole.Groupes.size(), 2u);
  fenetre.ExtraireGroupes({ecole.Groupes[1]});
  EXPECT_FALSE(EstExtraitGenre(&base, GenreGroupe, ecole.Groupes[0]));
  EXPECT_TRUE(EstExtraitGenre(&base, GenreGroupe, ecole.Groupes[1]));

  const std::uint32_t a = ecole.Parties[0], b = ecole.Parties[1], autre = ecole.Parties[4];
  ASSERT_EQ(nombre(GenrePartieDeClasse, a) + nombre(GenrePartieDeClasse, b), 4u);
  const std::size_t autres = nombre(GenrePartieDeClasse, autre);
  fenetre.SupprimerEleves({a, b});
  EXPECT_EQ(nombre(GenrePartieDeClasse, a), 0u);
  EXPECT_EQ(nombre(GenrePartieDeClasse, b), 0u);
  EXPECT_EQ(nombre(GenreClasse, ecole.Classes[0]), 4u);
  EXPECT_EQ(nombre(GenrePartieDeClasse, autre), autres);
}

TEST_F(CommandesSlotsProgramme, TheGroupsOfAFatherArePermutedIntoNewCourses) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.PourcentPeres = 20;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(&base, d, ecole)) << ecole.Erreur;
  ICommandesDonnees& donnees = *CommandesMenus(*Application).Donnees;
  const TElementMenu e = Element("CmdPermuterGroupes", "Dupliquer et permuter les groupes");
  std::uint32_t simple = 0;
  for (const std::uint32_t n : ecole.Cours)
    if (std::find(ecole.Peres.begin(), ecole.Peres.end(), n) == ecole.Peres.end() &&
        std::find(ecole.Fils.begin(), ecole.Fils.end(), n) == ecole.Fils.end())
      simple = n;
  ASSERT_NE(simple, 0u);
  EXPECT_EQ(donnees.VerifierPermutationGroupes(TCommandeMenu{e}, simple), 1) << "not a father";
  ASSERT_FALSE(ecole.Peres.empty());
  const std::uint32_t pere = ecole.Peres[0];
  ASSERT_EQ(donnees.VerifierPermutationGroupes(TCommandeMenu{e}, pere), 0);
  std::vector<std::uint32_t> nouveaux;
  ASSERT_TRUE(donnees.DupliquerEtPermuterGroupes(TCommandeMenu{e}, pere, nouveaux));
  // The copies are made: courses the school did not hold.
  EXPECT_TRUE(std::any_of(nouveaux.begin(), nouveaux.end(), [&](std::uint32_t n) {
    return std::find(ecole.Cours.begin(), ecole.Cours.end(), n) == ecole.Cours.end();
  })) << ::testing::PrintToString(nouveaux);
  EXPECT_TRUE(Messages.Messages.empty());
}

// The distribution by teacher over the extracted courses.
TEST_F(CommandesSlotsProgramme, AnExtractedFatherIsDistributedByTeacher) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  d.PourcentPeres = 20;
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(&base, d, ecole)) << ecole.Erreur;
  ICommandesDonnees& donnees = *CommandesMenus(*Application).Donnees;
  const TElementMenu e = Element("cmdRepartirExtraction", "les cours extraits");
  ASSERT_FALSE(ecole.Peres.empty());
  const std::uint32_t pere = ecole.Peres[0];
  ExtraireTousLesCours(&base, false, false);
  MarquerExtractionCours(&base, pere, true, false);

  std::vector<std::uint32_t> crees, nonRepartis;
  ASSERT_TRUE(donnees.RepartirParProfesseur(TCommandeMenu{e, 0}, crees, nonRepartis));
  // The father's children are simple courses of their own now, the father gone.
  ASSERT_FALSE(crees.empty());
  EXPECT_TRUE(nonRepartis.empty());
  TypeCours lu;
  EXPECT_FALSE(TCours::Lire(&base, pere, lu));
  for (const std::uint32_t c : crees) {
    ASSERT_TRUE(TCours::Lire(&base, c, lu)) << c;
    EXPECT_EQ(lu.Parente, PC_CoursSimple) << c;
  }
}

// The administration imports' runs (the SCONET and GEP imports, with the GEP recomputation of
// the hours by alternation) are not part of this build: on an open base each of their commands
// says it is not available, and nothing else happens.
TEST_F(CommandesSlotsProgramme, TheAdministrationImportsSayTheyAreNotAvailable) {
  ComposerApplicationAvecFenetres(*Application, {});
  (void)Ouvrir();
  ICommandesEchanges& echanges = *CommandesApplication(*Application).Echanges;
  const struct {
    bool (ICommandesEchanges::*Operation)(const TCommandeMenu&);
    const char* Nom;
    const char* Legende;
  } imports[] = {
      {&ICommandesEchanges::ImporterElevesSCONET, "CmdImporterElevesSTSWEB", "Importer les élèves"},
      {&ICommandesEchanges::ImporterDeuxiemeBaseSCONET, "STSWEBImporter2Base", "Importer une deuxième base SCONET"},
      {&ICommandesEchanges::ImporterDonneesGEP, "CmdChargerDepuis", "Charger depuis GEP"},
      {&ICommandesEchanges::ImporterDeuxiemeBaseGEP, "CmdImporter2BaseGEP", "Importer une deuxième base GEP"},
  };
  for (const auto& entree : imports) {
    SCOPED_TRACE(entree.Nom);
    Messages.Messages.clear();
    const TElementMenu e = Element(entree.Nom, entree.Legende);
    EXPECT_FALSE((echanges.*entree.Operation)(TCommandeMenu{e}));
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Texte, MessageCommandeNonDisponible(e));
  }
}

}  // namespace
}  // namespace brevanor::test
