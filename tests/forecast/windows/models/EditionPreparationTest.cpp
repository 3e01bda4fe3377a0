// The service preparation's edits on a product base: the selection rules and buttons, the
// daughters' creation and deletion, the duration editors' questions, the weighting and the
// switch, each one transaction that a refusal undoes whole, nothing in consultation.
#include <gtest/gtest.h>

#include <memory>

#include "forecast/windows/models/EditionPreparation.h"
#include "forecast/windows/models/EssaiPreparation.h"
#include "kernel/Traduire.h"
#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/RoutinesServicesPrevisionnels.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/reference/Ponderations.h"

namespace brevanor::test {
namespace {

struct ServicesPreparationEssai : IServicesPreparation {
  bool Demander(const std::string&, const std::string& texte) override {
    Questions.push_back(texte);
    if (Reponses.empty()) return Oui;
    const bool r = Reponses.front();
    Reponses.erase(Reponses.begin());
    return r;
  }
  bool ConsultationSeule() override { return Consultation; }
  void Information(const std::string& texte) override { Messages.push_back(texte); }
  void Bip() override { ++Bips; }
  std::int32_t ChoisirPas(std::int32_t courant) override {
    Courant = courant;
    return Pas;
  }
  bool ChoisirPonderation(std::uint32_t& p) override {
    p = Ponderation;
    return Ponderation != 0;
  }
  void SignalerModification() override { ++Signalees; }
  void DialogueTransformation(TModeleTransformation& modele, const std::function<bool()>& transformer) override {
    Durees = modele.ModeService() ? modele.ColonneDedoublement() : false;
    if (Dialogue) Dialogue(modele);
    if (Dialogue) Transforme = transformer();
  }
  std::function<void(TModeleTransformation&)> Dialogue;
  bool Durees = false, Transforme = false;
  bool Oui = true, Consultation = false;
  std::vector<bool> Reponses;
  std::vector<std::string> Questions, Messages;
  std::int32_t Pas = -1, Courant = -2;
  std::uint32_t Ponderation = 0;
  int Bips = 0, Signalees = 0;
};

class EditionPreparation : public EssaiPreparation {
 protected:
  // The row (in display order) holding the service.
  const TLignePreparation& Ligne(const std::vector<std::uint32_t>& classes, std::uint32_t service) {
    T().Remplir(classes, true, "ColMatiereService");
    for (const TLignePreparation* l : T().Affichees())
      if (l->Services.count(service) != 0) return *l;
    ADD_FAILURE() << service;
    return T().Lignes().front();
  }
  TTablePreparation& T() {
    if (!Table) Table = std::make_unique<TTablePreparation>(Base);
    return *Table;
  }
  std::int32_t Pas(double duree) { return TOutilDuree::DureeVersPas(Contexte, TDuree(duree)); }

  std::unique_ptr<TTablePreparation> Table;
  ServicesPreparationEssai S;
};

// A mother alone may be selected and created from; a daughter alone deleted; a mother with any
// other row empties the selection; several daughter rows hand all their services on.
TEST_F(EditionPreparation, SelectionRulesAndButtons) {
  const std::uint32_t a = Classe("2A"), maths = Matiere("MATHS");
  const std::uint32_t m = Service(a, maths, 3 * Heure);
  const std::uint32_t f1 = Fille(m, Heure, 1), f2 = Fille(m, Heure, 2);
  T().Remplir({a}, true, "ColMatiereService");
  const auto& r = T().Affichees();  // mother, f1, f2
  ASSERT_EQ(r.size(), 3u);
  TEditionPreparation e(Base, &S);

  EXPECT_TRUE(e.Selectionner({r[0], r[1]}).Vider);
  EXPECT_TRUE(e.Selectionner({r[1], r[0]}).Vider);
  const TSelectionPreparation filles = e.Selectionner({r[1], r[2]});
  EXPECT_FALSE(filles.Vider);
  EXPECT_EQ(filles.Services, (std::set<std::uint32_t>{f1, f2}));
  EXPECT_EQ(e.Selectionner({r[0]}).Services, std::set<std::uint32_t>{m});

  EXPECT_TRUE(e.Boutons({r[0]}).Creer);
  EXPECT_FALSE(e.Boutons({r[0]}).Supprimer);
  EXPECT_TRUE(e.Boutons({r[1]}).Supprimer);
  EXPECT_FALSE(e.Boutons({r[1], r[2]}).Supprimer);
  S.Consultation = true;
  EXPECT_FALSE(e.Boutons({r[0]}).Creer);
  EXPECT_FALSE(e.SuppressionPermise({r[1]}));
  EXPECT_FALSE(e.CreerFilles(*r[0]));
  EXPECT_FALSE(e.BasculerActivation(*r[0]));
  EXPECT_EQ(Lu(m).NombreDeFils, 2u);
}

// A daughter of a mother whose only hours are split is of kind 1 with those hours and the
// mother's headcount; the mother loses its course and the daughter gets one. A refused
// creation on a second service of the row undoes the first one's too.
TEST_F(EditionPreparation, DaughterOfASplitOnlyMotherTakesItsHoursAndTheCourse) {
  const std::uint32_t a = Classe("2A"), b = Classe("2B"), maths = Matiere("MATHS");
  const std::uint32_t m = Service(a, maths, 0, 1.5 * Heure);
  ASSERT_NE(ChercherCoursPrevisionnel(Base, m, 0), 0u);
  TEditionPreparation e(Base, &S);
  ASSERT_TRUE(e.CreerFilles(Ligne({a}, m)));
  const std::vector<std::uint32_t> filles = ServicesPrevisionnelsFils(Base, m);
  ASSERT_EQ(filles.size(), 1u);
  const TypeServicePrevisionnel f = Lu(filles[0]);
  EXPECT_NEAR(f.DureeDedoublee, 1.5 * Heure, 1e-9);
  EXPECT_EQ(f.DureeClasse, 0.0);
  EXPECT_EQ(f.NombreDeGroupes, 1u);
  EXPECT_EQ(f.Effectif, 24u);
  EXPECT_EQ(ChercherCoursPrevisionnel(Base, m, 0), 0u);
  EXPECT_NE(ChercherCoursPrevisionnel(Base, filles[0], 0), 0u);
  EXPECT_EQ(S.Signalees, 1);

  // Two alike mothers, the second naming a course modality no longer in the base (as an old
  // base may hold): its daughter is refused and the first mother keeps its course and has no
  // daughter.
  TNetGenre* modalites = TableDuGenre(Base, "MODALITE");
  ASSERT_NE(modalites, nullptr);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterCreationGenre(CreerOrdreCreerModalite(modalites, 0, "GRP", "Groupe", 0), &r)) << Texte(r);
  const std::uint32_t modalite = NumeroCourantTable(modalites);
  const std::uint32_t pa = Service(a, Matiere("PHYS"), 2 * Heure);
  const std::uint32_t pb = Service(b, Lu(pa).Matiere, 2 * Heure, 0, 0, modalite);
  ASSERT_TRUE(TypeQo::Supprimer(modalites->Curseur(), modalite));
  const TLignePreparation& groupe = Ligne({a, b}, pa);
  ASSERT_EQ(groupe.Services, (std::set<std::uint32_t>{pa, pb}));
  EXPECT_FALSE(e.CreerFilles(groupe));
  EXPECT_EQ(Lu(pa).NombreDeFils, 0u);
  EXPECT_NE(ChercherCoursPrevisionnel(Base, pa, 0), 0u);
  EXPECT_EQ(S.Bips, 1);
  ASSERT_EQ(S.Messages.size(), 1u);
  EXPECT_FALSE(S.Messages[0].empty());
}

// Deleting a daughter row asks first; No keeps them, Yes deletes each and the mother, left
// without daughters, gets its course again.
TEST_F(EditionPreparation, DeletingDaughtersAsksAndGivesTheMotherItsCourseBack) {
  const std::uint32_t a = Classe("2A"), b = Classe("2B"), maths = Matiere("MATHS");
  const std::uint32_t ma = Service(a, maths, 3 * Heure), mb = Service(b, maths, 3 * Heure);
  const std::uint32_t fa = Fille(ma, Heure, 1), fb = Fille(mb, Heure, 1);
  TEditionPreparation e(Base, &S);
  EXPECT_FALSE(e.SupprimerFilles(Ligne({a, b}, ma)));  // a mother row: nothing
  EXPECT_TRUE(S.Questions.empty());
  S.Oui = false;
  EXPECT_FALSE(e.SupprimerFilles(Ligne({a, b}, fa)));
  EXPECT_EQ(S.Questions, std::vector<std::string>{TraduireOuCle("FicAffPreparationServiceConfirmSuppressionSousService")});
  S.Oui = true;
  ASSERT_TRUE(e.SupprimerFilles(Ligne({a, b}, fb)));
  EXPECT_FALSE(ExisteServicePrevisionnel(Base, fa));
  EXPECT_FALSE(ExisteServicePrevisionnel(Base, fb));
  EXPECT_EQ(Lu(ma).NombreDeFils, 0u);
  EXPECT_NE(ChercherCoursPrevisionnel(Base, mb, 0), 0u);
}

class EditionPreparationDurees : public EditionPreparation {
 protected:
  // Three alike mothers of three classes, each with one split daughter of 1 hour: the first
  // two daughters each in an alignment of their own, the third in none.
  void SetUp() override {
    EditionPreparation::SetUp();
    const std::uint32_t maths = Matiere("MATHS");
    for (const char* nom : {"2A", "2B", "2C"}) {
      Classes.push_back(Classe(nom));
      Filles.push_back(Fille(Service(Classes.back(), maths, 3 * Heure), Heure, 1));
    }
    Aligner(Filles[0]);
    Aligner(Filles[1]);
  }
  const TLignePreparation& Rangee() {
    const TLignePreparation& l = Ligne(Classes, Filles[0]);
    EXPECT_EQ(l.Services, std::set<std::uint32_t>(Filles.begin(), Filles.end()));
    return l;
  }
  std::vector<std::uint32_t> Classes, Filles;
};

// The whole-class duration of a row with aligned services asks once before anything: No
// changes none; Yes changes them all, each given a new course (in its alignment when aligned).
TEST_F(EditionPreparationDurees, ClassDurationAsksOnceAndNoChangesNothing) {
  TEditionPreparation e(Base, &S);
  S.Pas = Pas(2 * Heure);
  S.Oui = false;
  EXPECT_FALSE(e.EditerDuree(Rangee(), ColPrepDureeClasse));
  EXPECT_EQ(S.Questions.size(), 1u);
  EXPECT_EQ(S.Courant, 0);
  for (const std::uint32_t f : Filles) EXPECT_NEAR(Lu(f).DureeDedoublee, Heure, 1e-9);
  S.Oui = true;
  S.Questions.clear();
  ASSERT_TRUE(e.EditerDuree(Rangee(), ColPrepDureeClasse));
  EXPECT_EQ(S.Questions.size(), 1u);
  for (const std::uint32_t f : Filles) {
    EXPECT_NEAR(Lu(f).DureeClasse, 2 * Heure, 1e-9) << f;
    EXPECT_EQ(Lu(f).DureeDedoublee, 0.0) << f;
  }
  EXPECT_NE(ChercherCoursPrevisionnel(Base, Filles[2], 0), 0u);
  const std::uint32_t alignement = AlignementDeAlignementMatiere(Base, Lu(Filles[0]).AlignementMatierePrevisionnel);
  TypeCoursPrevisionnel c;
  ASSERT_TRUE(LireCoursPrevisionnel(Base, ChercherCoursPrevisionnel(Base, 0, alignement), c));
  EXPECT_NEAR(c.Lignes.Duree[0] * c.Lignes.Nombre[0], 2 * Heure, 1e-9);
}

// The split duration asks for each aligned service and skips the refused one; the service
// outside any alignment always changes. A cancelled chooser asks nothing.
TEST_F(EditionPreparationDurees, SplitDurationAsksPerAlignedServiceAndSkipsTheRefused) {
  TEditionPreparation e(Base, &S);
  EXPECT_FALSE(e.EditerDuree(Rangee(), ColPrepDureeDedoublee));
  EXPECT_EQ(S.Courant, Pas(Heure));
  EXPECT_TRUE(S.Questions.empty());
  S.Pas = Pas(1.5 * Heure);
  S.Reponses = {true, false};
  ASSERT_TRUE(e.EditerDuree(Rangee(), ColPrepDureeDedoublee));
  EXPECT_EQ(S.Questions.size(), 2u);
  EXPECT_NEAR(Lu(Filles[0]).DureeDedoublee, 1.5 * Heure, 1e-9);
  EXPECT_NEAR(Lu(Filles[1]).DureeDedoublee, Heure, 1e-9);
  EXPECT_NEAR(Lu(Filles[2]).DureeDedoublee, 1.5 * Heure, 1e-9);
  // A mother row has no duration editor.
  EXPECT_FALSE(e.EditerDuree(Ligne(Classes, Lu(Filles[0]).NumeroServicePere), ColPrepDureeDedoublee));
}

// A refused change on the row's second service undoes the first one's: its duration and its
// course stay as they were, the refusal beeped and shown.
TEST_F(EditionPreparation, ARefusalOnTheSecondServiceUndoesTheWholeEdit) {
  const std::uint32_t a = Classe("2A"), b = Classe("2B"), maths = Matiere("MATHS");
  const std::uint32_t fa = Fille(Service(a, maths, 3 * Heure), Heure, 1);
  const std::uint32_t fb = Fille(Service(b, maths, 3 * Heure), Heure, 1);
  // The second daughter names a course modality no longer in the base.
  TNetGenre* modalites = TableDuGenre(Base, "MODALITE");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ExecuterCreationGenre(CreerOrdreCreerModalite(modalites, 0, "GRP", "Groupe", 0), &r)) << Texte(r);
  const std::uint32_t modalite = NumeroCourantTable(modalites);
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreServicePrevisionnel, Base, "TOrdreModifierModaliteServicePrevisionnel", fb, &r,
                                      0, [modalite](TOrdreDBReseauModal* o) { o->SetCardinal(0, modalite); }))
      << Texte(r);
  ASSERT_TRUE(TypeQo::Supprimer(modalites->Curseur(), modalite));
  const TLignePreparation& rangee = Ligne({a, b}, fa);
  ASSERT_EQ(rangee.Services, (std::set<std::uint32_t>{fa, fb}));
  TEditionPreparation e(Base, &S);
  S.Pas = Pas(2 * Heure);
  EXPECT_FALSE(e.EditerDuree(rangee, ColPrepDureeDedoublee));
  EXPECT_NEAR(Lu(fa).DureeDedoublee, Heure, 1e-9);
  EXPECT_NE(ChercherCoursPrevisionnel(Base, fa, 0), 0u);
  EXPECT_EQ(S.Bips, 1);
  ASSERT_EQ(S.Messages.size(), 1u);
  EXPECT_FALSE(S.Messages[0].empty());
  EXPECT_EQ(S.Signalees, 0);
}

// A weighting goes to a mother without daughters; on a daughter row to each daughter and the
// services of its alignment; a mother with daughters has no weighting editor.
TEST_F(EditionPreparation, WeightingOfADaughterReachesItsAlignment) {
  const std::uint32_t a = Classe("2A"), b = Classe("2B"), maths = Matiere("MATHS");
  const std::uint32_t seul = Service(a, Matiere("ART"), Heure);
  const std::uint32_t mere = Service(a, maths, 3 * Heure);
  const std::uint32_t fille = Fille(mere, Heure, 1);
  const std::uint32_t voisin = Service(b, maths, Heure);
  Aligner(fille);
  AlignerAvec(voisin, fille);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPonderation(Base, 3, 2, false, &r)) << Texte(r);
  const std::uint32_t w = NumeroCourantGenre(GenrePonderation, Base);
  TEditionPreparation e(Base, &S);

  EXPECT_FALSE(e.EditerPonderation(Ligne({a}, seul)));  // cancelled
  S.Ponderation = w;
  ASSERT_TRUE(e.EditerPonderation(Ligne({a}, seul)));
  EXPECT_EQ(Lu(seul).Ponderation, w);
  EXPECT_FALSE(e.EditerPonderation(Ligne({a}, mere)));
  EXPECT_NE(Lu(mere).Ponderation, w);

  S.Oui = false;  // the aligned daughter refused: nothing
  EXPECT_FALSE(e.EditerPonderation(Ligne({a}, fille)));
  EXPECT_NE(Lu(fille).Ponderation, w);
  S.Oui = true;
  ASSERT_TRUE(e.EditerPonderation(Ligne({a}, fille)));
  EXPECT_EQ(Lu(fille).Ponderation, w);
  EXPECT_EQ(Lu(voisin).Ponderation, w);
  EXPECT_EQ(S.Questions.back(), TraduireOuCle("FicServiceClassePRVAttentionPonderartion"));
}

// The switch turns a row's mothers off and on again, their daughters with them.
TEST_F(EditionPreparation, SwitchTurnsTheRowsMothersAndTheirDaughters) {
  const std::uint32_t a = Classe("2A"), b = Classe("2B"), maths = Matiere("MATHS");
  const std::uint32_t ma = Service(a, maths, 3 * Heure), mb = Service(b, maths, 3 * Heure);
  const std::uint32_t fa = Fille(ma, Heure, 1);
  (void)Fille(mb, Heure, 1);
  TEditionPreparation e(Base, &S);
  ASSERT_TRUE(e.BasculerActivation(Ligne({a, b}, ma)));
  EXPECT_EQ(Lu(ma).Desactive, 1);
  EXPECT_EQ(Lu(mb).Desactive, 1);
  EXPECT_EQ(Lu(fa).Desactive, 1);
  const TLignePreparation& eteinte = Ligne({a, b}, ma);
  EXPECT_FALSE(eteinte.Actif);
  EXPECT_FALSE(e.TransformationPermise(eteinte));
  ASSERT_TRUE(e.BasculerActivation(eteinte));
  EXPECT_EQ(Lu(mb).Desactive, 0);
  EXPECT_EQ(Lu(fa).Desactive, 0);
}

// The course transformation of a daughter row: the dialog opens on its course with the split
// column (it has split hours); the rows ticked in it become the course of every service handed
// on, in one go. More slots than a course holds are told and change nothing; a cancelled
// dialog writes nothing.
TEST_F(EditionPreparation, CourseTransformationWritesTheTickedRowsOnTheServicesHandedOn) {
  const std::uint32_t a = Classe("2A"), b = Classe("2B"), maths = Matiere("MATHS");
  const std::uint32_t fa = Fille(Service(a, maths, 3 * Heure), 2 * Heure, 1);
  const std::uint32_t fb = Fille(Service(b, maths, 3 * Heure), 2 * Heure, 1);
  TEditionPreparation e(Base, &S);
  const TLignePreparation& filles = Ligne({a, b}, fa);
  EXPECT_FALSE(e.TransformerCours(filles, {}));  // cancelled
  EXPECT_TRUE(S.Durees);
  const std::uint32_t coursA = ChercherCoursPrevisionnel(Base, fa, 0);
  TypeCoursPrevisionnel avant;
  ASSERT_TRUE(LireCoursPrevisionnel(Base, coursA, avant));

  const std::uint32_t unPas = 1;
  S.Dialogue = [&](TModeleTransformation& m) {
    for (std::size_t i = 0; i < m.NombreLignes(); ++i)
      if (m.Ligne(i).Selectionnee != 0) m.BasculerSelection(i);
    for (std::size_t i = 0; i < 13 && i < m.NombreLignes(); ++i) m.BasculerSelection(i);
  };
  EXPECT_FALSE(e.TransformerCours(Ligne({a, b}, fa), {fa, fb}));
  EXPECT_EQ(S.Messages, std::vector<std::string>{TraduireOuCle("WinTransTropDeRepartitions")});
  TypeCoursPrevisionnel c;
  ASSERT_TRUE(LireCoursPrevisionnel(Base, coursA, c));
  EXPECT_EQ(c.Lignes.Nombre, avant.Lignes.Nombre);

  S.Dialogue = [&](TModeleTransformation& m) {
    for (std::size_t i = 0; i < m.NombreLignes(); ++i)
      if (m.Ligne(i).Selectionnee != 0) m.BasculerSelection(i);
    for (std::size_t i = 0; i < m.NombreLignes(); ++i)
      if (m.Ligne(i).Duree == unPas && m.Ligne(i).Rythme == RythmeHebdomadaire) {
        m.BasculerSelection(i);
        m.DefinirNombre(i, 3);
      }
  };
  ASSERT_TRUE(e.TransformerCours(Ligne({a, b}, fa), {fa, fb}));
  EXPECT_TRUE(S.Transforme);
  for (const std::uint32_t f : {fa, fb}) {
    ASSERT_TRUE(LireCoursPrevisionnel(Base, ChercherCoursPrevisionnel(Base, f, 0), c)) << f;
    EXPECT_EQ(c.Lignes.Nombre[0], 3u) << f;
    EXPECT_EQ(c.Lignes.Nombre[1], 0u) << f;
    EXPECT_EQ(c.Lignes.Periode[0], 2u) << f;
    EXPECT_NEAR(c.Lignes.Duree[0], TOutilDuree::PasVersDuree(Contexte, unPas).Valeur(), 1e-9) << f;
  }
  // The row now shows the three courses of one step.
  EXPECT_EQ(Ligne({a, b}, fa).NombreCours, 3u);
}

}  // namespace
}  // namespace brevanor::test
