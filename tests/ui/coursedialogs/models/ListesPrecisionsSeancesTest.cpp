// The precision and session lists of the complex courses dialog over a small school built
// through the product's orders: rows by teacher with their cells and class items, the hidden
// cells of several courses (all groups when one course has two groups in a row), mixed values
// and the columns that cannot be edited, the session keys with their week kind's text, the
// edit of a group name (cut to 16 characters, a name another teacher relation bears refused
// without a message), the "Classe" click that does nothing when the courses' classes differ,
// and the decoding of a "Classe" cell.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/coursedialogs/models/CoursComplexes.h"
#include "ui/grid/models/OutilsContenu.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

struct TApplicationListesEssai : IApplicationCoursComplexes {
  std::vector<std::string> Saisies;  // the names typed, in turn
  std::vector<std::string> Departs;  // the texts the editor opened on
  std::int32_t Precisions = 0;       // calls of the resource precision dialog
  std::vector<std::uint32_t> Matieres;  // the subjects chosen, in turn
  bool ChoisirMatiere(std::uint32_t& matiere) override {
    if (Matieres.empty()) return false;
    matiere = Matieres.front();
    Matieres.erase(Matieres.begin());
    return true;
  }
  bool SaisirNomGroupe(const std::string& depart, std::string& saisi) override {
    Departs.push_back(depart);
    if (Saisies.empty()) return false;
    saisi = Saisies.front();
    Saisies.erase(Saisies.begin());
    return true;
  }
  bool PreciserRessources(std::vector<TPrecisionsCoursComplexe*>&, const std::vector<std::vector<std::int32_t>>&,
                          std::uint8_t) override {
    ++Precisions;
    return false;
  }
};

class ListesPrecisionsSeancesTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    DialoguesDonnees(Contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override {
    Modele.reset();
    LibererMoteurBase(Contexte, 0);
  }
  std::uint32_t Complexe(const std::vector<std::uint32_t>& professeurs, const std::vector<std::uint32_t>& classes) {
    return CreerCoursContenu(Ecole.Matieres[0], professeurs, {{GenreClasse, classes}}, 2);
  }
  TModeleCoursComplexes& Ouvrir(const std::vector<std::uint32_t>& cours, bool modification = true) {
    Modele.reset();
    Fiche.Vider();
    for (const std::uint32_t c : cours) Fiche.Cours.Inserer(c);
    Fiche.Domaine = TDH::AnneeEntiere();
    Modele = std::make_unique<TModeleCoursComplexes>(Contexte, 0, Fiche, App, modification);
    Modele->Actualiser();
    return *Modele;
  }
  std::vector<std::string> Cles() const {
    std::vector<std::string> cles;
    for (std::size_t i = 0; i < Modele->Listes.Precisions.Nombre(); ++i)
      cles.push_back(Modele->Listes.Precisions[i].Cle);
    return cles;
  }
  std::uint32_t RelationProfesseur(std::uint32_t cours, std::size_t professeur) {
    return TRelationCoursRessource::NumeroRelation(Base, cours, GenreProfesseur, Ecole.Professeurs[professeur]);
  }

  TApplicationListesEssai App;
  TypeFicheCours Fiche;
  std::unique_ptr<TModeleCoursComplexes> Modele;
  std::vector<std::string> Messages;
};

TEST_F(ListesPrecisionsSeancesTest, UneLigneParGroupeAvecSesClasses) {
  const std::uint32_t c = Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  TModeleCoursComplexes& m = Ouvrir({c});
  ASSERT_EQ(m.Listes.Precisions.Nombre(), 2u);
  std::string classes;
  for (std::size_t i = 0; i < 2; ++i) {
    const TLigneListeComplexe& l = m.Listes.Precisions[i];
    ASSERT_EQ(l.Cellules.size(), std::size_t{NombreColonnesPrecisions});  // one course: no hidden cell
    EXPECT_EQ(l.Cellules[CPProf], l.Cle);
    EXPECT_NE(l.Cle.find('='), std::string::npos);
    EXPECT_EQ(l.Cellules[CPAlt], " ");
    // The default precisions share both classes between the two teachers.
    const std::vector<TItemClasse> items = DecoderCelluleClasse(l.Cellules[CPClasse]);
    ASSERT_EQ(items.size(), 2u) << l.Cellules[CPClasse];
    for (const TItemClasse& item : items) EXPECT_EQ(item.Style, EStyleItemClasse::Italique);
    classes += items[0].Texte + items[1].Texte + ";";
    EXPECT_EQ(m.Listes.GroupesDeLigne(m, i)[0].size(), 1u);
  }
  EXPECT_EQ(classes.substr(0, classes.find(';')) + ";", classes.substr(classes.find(';') + 1));
  // One course: nothing differs; "Prof" is never edited.
  EXPECT_TRUE(m.Listes.ColonneNonModifiable(m, CPProf));
  EXPECT_FALSE(m.Listes.ColonneNonModifiable(m, CPClasse));
  EXPECT_FALSE(m.Listes.ColonneNonModifiable(m, CPNomGroupe));
}

TEST_F(ListesPrecisionsSeancesTest, CellulesCacheesDePlusieursCours) {
  const std::uint32_t a = Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  // One teacher: two groups sharing the teacher, so one row holding both.
  const std::uint32_t b = Complexe({Ecole.Professeurs[0]}, {Ecole.Classes[0], Ecole.Classes[1]});
  TModeleCoursComplexes& m = Ouvrir({a, b});
  ASSERT_EQ(m.Listes.Precisions.Nombre(), 2u);
  const std::size_t premier = a < b ? 0 : 1;  // the course set is sorted
  for (std::size_t i = 0; i < 2; ++i) {
    const TLigneListeComplexe& l = m.Listes.Precisions[i];
    ASSERT_EQ(l.Cellules.size(), std::size_t{NombreColonnesPrecisions} + 2);
    EXPECT_EQ(l.Cle.find('='), std::string::npos);
    EXPECT_FALSE(l.Cellules[NombreColonnesPrecisions + premier].empty());
  }
  // The row of the first teacher holds every group of the one-teacher course.
  const std::string nomProf0 = m.Listes.Precisions[0].Cle;
  std::size_t ligneProf0 = 0, autre = 1;
  for (std::size_t i = 0; i < 2; ++i)
    if (!m.Listes.Precisions[i].Cellules[NombreColonnesPrecisions + (1 - premier)].empty()) ligneProf0 = i, autre = 1 - i;
  EXPECT_EQ(m.Listes.Precisions[ligneProf0].Cellules[NombreColonnesPrecisions + (1 - premier)], "2147483647");
  EXPECT_TRUE(m.Listes.Precisions[autre].Cellules[NombreColonnesPrecisions + (1 - premier)].empty());
  EXPECT_EQ(m.Listes.GroupesDeLigne(m, ligneProf0)[1 - premier].size(), 2u);
  // Its "Classe" cell differs between the courses; the classes are the same lists.
  EXPECT_EQ(m.Listes.Precisions[ligneProf0].Cellules[CPClasse], TexteValeursMelees);
  EXPECT_FALSE(m.Listes.ColonneNonModifiable(m, CPClasse));
  // The one-teacher course first makes the group names fixed.
  EXPECT_TRUE(m.Listes.ColonneNonModifiable(m, CPNomGroupe) == (premier == 1));
  (void)nomProf0;
}

TEST_F(ListesPrecisionsSeancesTest, ClassesDifferentesRendentLaColonneFixe) {
  const std::uint32_t a = Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  const std::uint32_t b = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0], Ecole.Professeurs[1]},
                                            {{GenreClasse, {Ecole.Classes[0]}}, {GenreSalle, {Ecole.Salles[0]}}}, 2);
  TModeleCoursComplexes& m = Ouvrir({a, b});
  bool melee = false;
  for (std::size_t i = 0; i < m.Listes.Precisions.Nombre(); ++i)
    melee |= m.Listes.Precisions[i].Cellules[CPClasse] == TexteValeursMelees;
  EXPECT_TRUE(melee);
  const std::pair<std::uint8_t, bool> colonnes[] = {
      {CPProf, true},   {CPMatiere, false}, {CPGroupe, false}, {CPClasse, true},  {CPPartie, false},
      {CPSalle, true},  {CPAlt, false},     {CPPond, false},   {CPNomGroupe, true},
  };
  for (const auto& [colonne, fixe] : colonnes)
    EXPECT_EQ(m.Listes.ColonneNonModifiable(m, colonne), fixe) << ColonnesPrecisions[colonne].Nom;
  EXPECT_FALSE(m.Listes.RessourcesIdentiques(m, {GenreClasse}));
  EXPECT_TRUE(m.Listes.RessourcesIdentiques(m, {GenreProfesseur, GenreGroupe}));
  // A click on "Classe" does nothing; on "Partie" the resource precision dialog opens.
  EXPECT_FALSE(m.Listes.EditerCellule(m, 0, CPClasse));
  EXPECT_EQ(App.Precisions, 0);
  EXPECT_FALSE(m.Listes.EditerCellule(m, 0, CPPartie));
  EXPECT_EQ(App.Precisions, 1);
}

// Two sessions at one place: the key writes each one's week kind by its text, so the
// every-week session ("H") sorts before the week-A one ("Q1") whatever their numbers.
TEST_F(ListesPrecisionsSeancesTest, CleDeSeanceEcritLaFrequenceEnTexte) {
  const std::uint32_t c = Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  const std::uint32_t semaineA = CreerCoursFils(*Edt, c, PS_SemaineA, 0, 0);
  const std::uint32_t chaqueSemaine = CreerCoursFils(*Edt, c, PS_SemaineAB, 0, 0);
  ASSERT_NE(semaineA, 0u);
  ASSERT_NE(chaqueSemaine, 0u);
  TModeleCoursComplexes& m = Ouvrir({c});
  m.Listes.RemplirSeances(m);
  ASSERT_EQ(m.Listes.Seances.Nombre(), 2u);
  const auto cle = [&](std::size_t ligne, std::uint32_t fils, const char* frequence) {
    char place[16];
    std::snprintf(place, sizeof place, "_%2u", TCours::GetPlace(Base, fils));
    return std::to_string(c) + m.Listes.Seances[ligne].Cellules[CPProf] + place + frequence + "=" + std::to_string(fils);
  };
  ASSERT_EQ(TCours::GetPlace(Base, chaqueSemaine), TCours::GetPlace(Base, semaineA));
  EXPECT_EQ(m.Listes.Seances[0].Cle, cle(0, chaqueSemaine, "H"));
  EXPECT_EQ(m.Listes.Seances[1].Cle, cle(1, semaineA, "Q1"));
  EXPECT_EQ(TListesPrecisionsSeances::CoursDeCleSeance(m.Listes.Seances[1].Cle), semaineA);
}

TEST_F(ListesPrecisionsSeancesTest, NomDeGroupeCoupeEtNomPrisRefuseSansMessage) {
  const std::uint32_t c = Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  TModeleCoursComplexes& m = Ouvrir({c});
  const std::uint32_t r0 = m.Precisions[0]->Groupe(0).RelationProfesseur;
  const std::uint32_t r1 = m.Precisions[0]->Groupe(1).RelationProfesseur;
  ASSERT_NE(r0, 0u);
  ASSERT_NE(r1, 0u);
  // The row of group 0 (keys end with "=index").
  const std::size_t ligne0 = m.Listes.Precisions[0].Cle.back() == '0' ? 0 : 1;
  App.Saisies = {"NomDeGroupeBienTropLong"};
  ASSERT_TRUE(m.Listes.EditerCellule(m, ligne0, CPNomGroupe));
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(Base, r0), "NomDeGroupeBienT");
  EXPECT_EQ(m.Precisions[0]->Groupe(0).NomGroupe, "NomDeGroupeBienT");
  EXPECT_EQ(m.Listes.Precisions[ligne0].Cellules[CPNomGroupe], "NomDeGroupeBienT");
  EXPECT_EQ(App.Departs.back(), "");
  // The other group may not take that exact name; a name differing in case is accepted.
  const std::size_t ligne1 = 1 - ligne0;
  App.Saisies = {"NomDeGroupeBienT"};
  EXPECT_FALSE(m.Listes.EditerCellule(m, ligne1, CPNomGroupe));
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(Base, r1), "");
  App.Saisies = {"nomdegroupebient"};
  EXPECT_TRUE(m.Listes.EditerCellule(m, ligne1, CPNomGroupe));
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(Base, r1), "nomdegroupebient");
  // Cut to 16 characters, then trimmed.
  App.Saisies = {"  Groupe B        suite"};
  EXPECT_TRUE(m.Listes.EditerCellule(m, ligne1, CPNomGroupe));
  EXPECT_EQ(TRelationCoursRessource::GetNomGroupe(Base, r1), "Groupe B");
  EXPECT_EQ(App.Departs.back(), "nomdegroupebient");
  // The start text entered again changes nothing; cancelling neither.
  App.Saisies = {"Groupe B"};
  EXPECT_FALSE(m.Listes.EditerCellule(m, ligne1, CPNomGroupe));
  EXPECT_FALSE(m.Listes.EditerCellule(m, ligne1, CPNomGroupe));
  EXPECT_TRUE(Messages.empty()) << Messages.front();
}

TEST_F(ListesPrecisionsSeancesTest, MatiereDuGroupeEcriteEtLectureSeule) {
  const std::uint32_t c = Complexe({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {Ecole.Classes[0], Ecole.Classes[1]});
  TModeleCoursComplexes& m = Ouvrir({c});
  const std::uint32_t r0 = m.Precisions[0]->Groupe(0).RelationProfesseur;
  const std::uint32_t r1 = m.Precisions[0]->Groupe(1).RelationProfesseur;
  const std::size_t ligne0 = m.Listes.Precisions[0].Cle.back() == '0' ? 0 : 1;
  // The row's group takes the subject chosen; the other keeps the course's.
  App.Matieres = {Ecole.Matieres[1]};
  ASSERT_TRUE(m.Listes.EditerCellule(m, ligne0, CPMatiere));
  EXPECT_EQ(TRelationCoursRessource::GetNumeroMatiere(Base, r0), Ecole.Matieres[1]);
  EXPECT_NE(TRelationCoursRessource::GetNumeroMatiere(Base, r1), Ecole.Matieres[1]);
  EXPECT_EQ(m.Precisions[0]->MatiereGroupe(0), Ecole.Matieres[1]);
  // The empty subject gives back the course's own.
  App.Matieres = {0};
  ASSERT_TRUE(m.Listes.EditerCellule(m, ligne0, CPMatiere));
  EXPECT_EQ(m.Precisions[0]->MatiereGroupe(0), TCours::GetMatiere(Base, c));
  // Cancelled: nothing.
  EXPECT_FALSE(m.Listes.EditerCellule(m, ligne0, CPMatiere));
  // Read-only: no cell is edited, the chooser not even opened.
  TModeleCoursComplexes& lecture = Ouvrir({c}, false);
  App.Matieres = {Ecole.Matieres[1]};
  EXPECT_FALSE(lecture.Listes.EditerCellule(lecture, 0, CPMatiere));
  EXPECT_EQ(App.Matieres.size(), 1u);
  EXPECT_TRUE(Messages.empty()) << Messages.front();
}

TEST(ListesPrecisions, DecodageDesItemsDeClasse) {
  struct Cas {
    std::string Cellule;
    std::vector<std::pair<std::string, EStyleItemClasse>> Items;
  };
  const Cas cas[] = {
      {"+++", {{"+++", EStyleItemClasse::Normal}}},
      {"\"e3A\"", {{"3A", EStyleItemClasse::Gras}}},
      {"\"p3A\", \"e3B\"", {{"<3A>", EStyleItemClasse::Italique}, {"3B", EStyleItemClasse::Gras}}},
      {"\"d4, B\"", {{"<FicCoursComplexeCodageDedoublement> <4, B>", EStyleItemClasse::Normal}}},
      {"\"f5C\"", {{"<FicCoursComplexeCodageFilleGarcon> <5C>", EStyleItemClasse::Normal}}},
      {"", {}},
  };
  for (const Cas& c : cas) {
    std::vector<std::pair<std::string, EStyleItemClasse>> lus;
    for (const TItemClasse& i : DecoderCelluleClasse(c.Cellule)) lus.emplace_back(i.Texte, i.Style);
    // The translation of the two codings may exist: compare their names' place only.
    ASSERT_EQ(lus.size(), c.Items.size()) << c.Cellule;
    for (std::size_t k = 0; k < lus.size(); ++k) {
      EXPECT_EQ(lus[k].second, c.Items[k].second) << c.Cellule;
      EXPECT_EQ(lus[k].first.substr(lus[k].first.rfind('<') == std::string::npos ? 0 : lus[k].first.rfind('<')),
                c.Items[k].first.substr(c.Items[k].first.rfind('<') == std::string::npos ? 0 : c.Items[k].first.rfind('<')))
          << c.Cellule;
    }
  }
  EXPECT_EQ(TListesPrecisionsSeances::CoursDeCleSeance("12Dupont_ 32=57"), 57u);
  EXPECT_EQ(TListesPrecisionsSeances::CoursDeCleSeance("sans"), 0u);
}

}  // namespace
