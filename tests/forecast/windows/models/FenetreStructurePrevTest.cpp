// The forecast structure window's logic over bases built through the orders: the level kept or
// chosen, the mode switch and its columns, the weighting columns, the entries through the
// orders (none in consultation), grouping and ungrouping, the cells' marks and the hints.
#include "forecast/windows/models/FenetreStructurePrev.h"

#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiStructures.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "model/settings/ReglagesBase.h"
#include "kernel/Traduire.h"
#include "model/reference/Ponderations.h"

namespace brevanor::test {

namespace {

struct ServicesStructureEssai : IServicesStructurePrev {
  void Information(const std::string& texte) override { Messages.push_back(texte); }
  void Bip() override { ++Bips; }
  bool ConsultationSeule() override { return Consultation; }
  int ChoisirParmi(const char*, const char*, const std::vector<const char*>&, int courant) override {
    Courant = courant;
    return Choix;
  }
  bool SaisirNombre(std::uint8_t colonne, std::size_t ligne, std::int32_t& valeur) override {
    Colonnes.push_back(colonne);
    Lignes.push_back(ligne);
    Prerempli = valeur;
    if (Nombre < 0) return false;
    valeur = Nombre;
    return true;
  }
  bool ChoisirDiscipline(std::uint32_t& discipline) override {
    if (Discipline == 0) return false;
    discipline = Discipline;
    return true;
  }
  bool SaisirEffectifAlignement(std::uint32_t structure) override {
    Alignements.push_back(structure);
    return false;
  }
  void OuvrirDisciplinesStructure(std::uint32_t structure, std::uint8_t genre) override {
    Disciplines.push_back({structure, genre});
  }
  void AfficherDetailMEF(std::uint32_t structure) override { Details.push_back(structure); }
  bool SaisieValidee() override { return Validee; }
  void LignesReconstruites() override { ++Reconstructions; }
  bool Consultation = false, Validee = false;
  int Reconstructions = 0;
  std::vector<std::size_t> Lignes;
  int Choix = -1, Courant = -1, Bips = 0;
  std::int32_t Nombre = -1, Prerempli = -1;
  std::uint32_t Discipline = 0;
  std::vector<std::string> Messages;
  std::vector<std::uint8_t> Colonnes;
  std::vector<std::uint32_t> Alignements, Details;
  std::vector<std::pair<std::uint32_t, std::uint8_t>> Disciplines;
};

class FenetreStructurePrev : public EssaiStructures {
 protected:
  // MATHS by two MEF (two structures), FRANC by one, each with its whole-class hours.
  void BaseParMEF() {
    m1 = MefNiveau("M1", 24), m2 = MefNiveau("M2", 0);
    maths = Matiere("MATHS"), franc = Matiere("FRANC");
    r1 = RelationDe(m1, maths, 4 * Heure), r2 = RelationDe(m2, maths, 3 * Heure);
    RelationDe(m1, franc, 5 * Heure);
    Nombre(r1, "TOrdreModifierEffectifRelationMatiereMEF", 25);
    CreerStructures();
  }
  std::uint32_t NombreClasses(std::uint32_t structure) {
    TypeStructurePRV s;
    EXPECT_TRUE(TStructurePRV::Lire(Base, structure, s));
    return static_cast<std::uint32_t>(s.NombreClasses);
  }
  // The shown row of that structure (0: none).
  static std::size_t LigneDe(TModeleStructurePrev& f, std::uint32_t structure) {
    for (std::size_t i = 1; i <= f.Lignes().NombreLignesVisibles(); ++i)
      if (f.Lignes().Ligne(i)->Source == structure) return i;
    return 0;
  }
  ServicesStructureEssai S;
  std::uint32_t m1 = 0, m2 = 0, maths = 0, franc = 0, r1 = 0, r2 = 0;
};

}  // namespace

// Without MEF of a level the refresh says so; the shared level is kept when it has MEF; the
// mode dialog switches to the forecast classes and their columns' actions.
TEST_F(FenetreStructurePrev, TheLevelIsSharedAndTheModeSwitchesTheColumns) {
  TModeleStructurePrev f(Base, &S);
  f.ChargerNiveaux();
  f.Actualiser({});
  EXPECT_EQ(f.NiveauCourant(), 0u);
  EXPECT_FALSE(f.MessageActualisation().empty());
  BaseParMEF();
  f.ChargerNiveaux();
  ASSERT_EQ(f.Niveaux(), std::vector<std::uint32_t>{Niveau1});
  EXPECT_EQ(f.NiveauCourant(), Niveau1);
  EXPECT_EQ(SessionPrevision(Base).NiveauCourant, Niveau1);
  EXPECT_FALSE(f.ChoisirNiveau(0));
  f.Actualiser({});
  EXPECT_EQ(f.MessageActualisation(), "");
  EXPECT_EQ(f.Lignes().NombreLignesVisibles(), 4u);

  EXPECT_EQ(ColonnesStructure(false)[ColSEffectif].Action, ActionStructure::DetailMEF);
  S.Choix = 1;
  ASSERT_TRUE(f.ChoisirModeCalcul());
  EXPECT_EQ(S.Courant, 0);
  EXPECT_TRUE(f.ParClasse());
  EXPECT_EQ(ColonnesStructure(true)[ColSEffectif].Action, ActionStructure::SaisieEffectif);
  EXPECT_STRNE(ColonnesStructure(true)[ColSClasse].Hint, ColonnesStructure(false)[ColSClasse].Hint);
  f.Actualiser({});
  EXPECT_EQ(f.Lignes().NombreLignesVisibles(), 0u);  // no forecast class yet, and no message by class
  EXPECT_EQ(f.MessageActualisation(), "");
  S.Choix = -1;
  EXPECT_FALSE(f.ChoisirModeCalcul());
  EXPECT_TRUE(f.ParClasse());
}

// The weighting columns are shown only once a row carries a weighting other than the neutral.
TEST_F(FenetreStructurePrev, WeightingColumnsOnlyWithANonNeutralWeighting) {
  BaseParMEF();
  TModeleStructurePrev f(Base, &S);
  f.ChargerNiveaux();
  f.Actualiser({});
  EXPECT_FALSE(f.ColonneVisible(ColSPonderation));
  EXPECT_FALSE(f.ColonneVisible(ColSBesoinsPonderes));
  EXPECT_TRUE(f.ColonneVisible(ColSBesoins));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPonderation(Base, 3, 2, false, &r)) << Texte(r);
  const std::uint32_t p = TypeQo::ArticleCourant(TPonderation::Table(Base)->Curseur());
  const std::uint32_t s = StructureDe(franc);
  ASSERT_TRUE(TStructurePRV::Table(Base)->AllerA(s));
  ASSERT_TRUE(ModifierStructurePRVCourante(Base, "TOrdreModifierPonderationStructurePRV", p, &r)) << Texte(r);
  Nombres(s, 2, 0);
  f.Actualiser({});
  EXPECT_TRUE(f.ColonneVisible(ColSPonderation));
  EXPECT_TRUE(f.ColonneVisible(ColSBesoinsPonderes));
  EXPECT_DOUBLE_EQ(f.Lignes().TotalBesoinsPonderes(), 15 * Heure);
}

// The number of classes typed goes to the structure and its discipline entries; in
// consultation no click asks anything or changes the base; the discipline dialog needs a
// number first.
TEST_F(FenetreStructurePrev, NumberEntriesGoThroughTheOrdersAndConsultationChangesNothing) {
  BaseParMEF();
  TModeleStructurePrev f(Base, &S);
  f.ChargerNiveaux();
  f.Actualiser({});
  const std::uint32_t s1 = StructureDe(maths);
  std::size_t ligne = LigneDe(f, s1);
  ASSERT_NE(ligne, 0u);
  S.Consultation = true;
  S.Nombre = 3;
  for (std::size_t l = 1; l <= f.Lignes().NombreLignesVisibles(); ++l)
    for (std::uint8_t c = 0; c < NombreColonnesStructure; ++c) f.Cliquer(l, c);
  EXPECT_TRUE(S.Colonnes.empty());
  EXPECT_EQ(NombreClasses(s1), 0u);
  EXPECT_TRUE(S.Disciplines.empty());
  EXPECT_FALSE(S.Messages.empty());  // the discipline dialog asks for a number first
  EXPECT_EQ(S.Details.size(), 9u);   // three MEF detail columns on each of the three structures' rows
  S.Consultation = false;

  EXPECT_TRUE(f.Cliquer(ligne, ColSNombreClasses));
  EXPECT_EQ(S.Prerempli, 0);
  EXPECT_EQ(NombreClasses(s1), 3u);
  EXPECT_EQ(RelationsDisciplineDeStructurePRV(Base, s1).size(), 3u);
  f.Actualiser({});
  ligne = LigneDe(f, s1);
  EXPECT_FALSE(f.Cliquer(ligne, ColSNombreGroupes));  // counted in classes: no group entry
  const std::size_t ouverts = S.Disciplines.size();
  EXPECT_TRUE(f.Cliquer(ligne, ColSDiscipline));
  EXPECT_EQ(S.Disciplines.back(), (std::pair<std::uint32_t, std::uint8_t>{s1, 0}));
  EXPECT_TRUE(f.Cliquer(ligne, ColSNombreClasses, true));  // on the cartridge: the discipline dialog
  EXPECT_EQ(S.Disciplines.size(), ouverts + 2);
  EXPECT_EQ(S.Bips, 0);
}

// Cells: a subject total's row heads in the first light colour; a number of classes above the
// level's classes is red with its cartridge; the hints tell the class size or ask for it.
TEST_F(FenetreStructurePrev, CellsAndHintsByMEF) {
  BaseParMEF();
  Nombres(StructureDe(maths), 2, 0);
  TModeleStructurePrev f(Base, &S);
  f.ChargerNiveaux();
  f.Actualiser({});
  const std::size_t total = 2, m1Ligne = LigneDe(f, StructureDe(maths)), m2Ligne = LigneDe(f, StructureDe(maths) + 1);
  ASSERT_EQ(f.Lignes().Ligne(total)->Genre, TotalMatiere);
  EXPECT_EQ(f.Style(total, ColSMatiere).Fond, FondStructure::PremiereClaire);
  EXPECT_EQ(f.Style(total, ColSMatiere).Texte, "MATHS");
  const TStyleCelluleStructure n = f.Style(m1Ligne, ColSNombreClasses);
  EXPECT_EQ(n.Texte, "2");
  EXPECT_TRUE(n.Rouge);
  EXPECT_TRUE(n.Cartouche);
  EXPECT_EQ(n.Fond, FondStructure::Blanc);
  EXPECT_EQ(f.Style(m1Ligne, ColSBesoins).Texte, "8h00");
  EXPECT_TRUE(f.Style(m1Ligne, ColSBesoins).Rouge);
  EXPECT_EQ(f.Style(m1Ligne, ColSDureeClasse).Fond, FondStructure::NonModifiable);
  EXPECT_EQ(f.Hint(m1Ligne, ColSNombreClasses), TraduireOuCle("FicStructurePRVNbClasseSuperieur"));
  ASSERT_NE(m2Ligne, 0u);
  EXPECT_EQ(f.Hint(m2Ligne, ColSNombreClasses), TraduireOuCle("FicStructurePRVVousDevezDefinirLEffectifParClasse"));
  EXPECT_EQ(f.Hint(m1Ligne, ColSBesoins), "");
  EXPECT_TRUE(f.CurseurMain(m1Ligne, ColSEffectif));
  EXPECT_FALSE(f.CurseurMain(total, ColSEffectif));
  EXPECT_EQ(f.TexteTotal(ColSBesoins), "8h00");  // FRANC has no class yet
}

// By class: two classes' structures of one subject and duration may be grouped, one of
// another duration not; grouped they are one alignment row whose headcount opens the
// alignment dialog, and ungrouped again. The headcount of a row credited nothing is grey; a
// total whose expected headcount is larger shows ">".
TEST_F(FenetreStructurePrev, ByClassGroupingUngroupingAndMarks) {
  m1 = MefNiveau("M1", 24, 100);
  maths = Matiere("MATHS");
  r1 = RelationDe(m1, maths, 4 * Heure);
  Duree(r1, "TOrdreModifierDureeDedoubleeEtablissementRelationMatiereMEF", 1 * Heure);
  Nombre(r1, "TOrdreModifierEffectifRelationMatiereMEF", 60);
  const std::uint32_t a = ClassePrev("A", {r1}), b = ClassePrev("B", {r1});
  EffectifService(ServiceClasse(a, maths), 25);
  EffectifService(ServiceClasse(b, maths), 24);
  const std::uint32_t sa = StructureDuService(ServiceClasse(a, maths)), sb = StructureDuService(ServiceClasse(b, maths));
  const std::uint32_t da = StructureDuService(ServiceClasse(a, maths), 1);
  ASSERT_TRUE(ReglageReussi(SetChamp<ChampModePrev1>(Contexte, Base->Infos(), true)));
  TModeleStructurePrev f(Base, &S);
  f.ChargerNiveaux();
  f.Actualiser({sa, da});
  EXPECT_FALSE(f.PeutRegrouper());
  f.Actualiser({sa, sb});
  EXPECT_TRUE(f.PeutRegrouper());
  EXPECT_FALSE(f.PeutDegrouper());
  // Whole-class rows of A and B, split rows of A and B: A's and B's pupils are credited on
  // their whole-class rows, the split rows stay grey.
  EXPECT_EQ(f.Style(1, ColSEffectif).Texte, "49");
  EXPECT_EQ(f.Style(1, ColSEffectif).Marque, ">");
  EXPECT_EQ(f.Style(1, ColSClasse).Complement, "60");
  const std::size_t ligneDa = LigneDe(f, da);
  EXPECT_TRUE(f.Style(ligneDa, ColSEffectif).Grise);
  EXPECT_FALSE(f.Style(LigneDe(f, sa), ColSEffectif).Grise);

  ASSERT_TRUE(f.Regrouper());
  f.Actualiser({sa, sb});
  EXPECT_EQ(LigneDe(f, sb), 0u);
  EXPECT_TRUE(f.PeutDegrouper());
  // The one row left selected after the grouping opens its number of structures entry.
  S.Nombre = 2;
  ASSERT_TRUE(f.SaisirApresRegroupement());
  EXPECT_EQ(S.Lignes.back(), LigneDe(f, sa));
  EXPECT_EQ(S.Colonnes.back(), ColSNombreGroupes);
  TypeStructureClassePrev aligne;
  ASSERT_TRUE(LireStructureClassePrev(Base, sa, aligne));
  EXPECT_EQ(aligne.NombreStructures, 2u);
  f.Actualiser({sa, da});
  EXPECT_FALSE(f.SaisirApresRegroupement());  // two rows selected: no entry
  EXPECT_EQ(S.Lignes.size(), 1u);
  f.Actualiser({sa});
  EXPECT_FALSE(f.Cliquer(LigneDe(f, sa), ColSEffectif));
  EXPECT_EQ(S.Alignements, std::vector<std::uint32_t>{sa});
  ASSERT_TRUE(f.Degrouper());
  f.Actualiser({});
  EXPECT_EQ(f.Lignes().NombreLignesVisibles(), 5u);

  // A single class's headcount is typed on its service.
  S.Nombre = 27;
  EXPECT_TRUE(f.Cliquer(LigneDe(f, StructureDuService(ServiceClasse(a, maths))), ColSEffectif));
  EXPECT_EQ(S.Prerempli, 25);
  TypeServiceClassePrev service;
  ASSERT_TRUE(TServicesClassePrev::Lire(Base, ServiceClasse(a, maths), service));
  EXPECT_EQ(service.Effectif, 27);

  // A discipline the base does not hold is refused: beeped, shown, the structure unchanged.
  const std::uint32_t structure = StructureDuService(ServiceClasse(a, maths));
  TypeStructureClassePrev avant;
  ASSERT_TRUE(LireStructureClassePrev(Base, structure, avant));
  S.Discipline = 999999;
  S.Messages.clear();
  EXPECT_FALSE(f.Cliquer(LigneDe(f, structure), ColSDiscipline));
  EXPECT_EQ(S.Bips, 1);
  ASSERT_EQ(S.Messages.size(), 1u);
  EXPECT_FALSE(S.Messages[0].empty());
  TypeStructureClassePrev apres;
  ASSERT_TRUE(LireStructureClassePrev(Base, structure, apres));
  EXPECT_EQ(apres.Discipline, avant.Discipline);
  S.Discipline = Discipline("L");
  EXPECT_TRUE(f.Cliquer(LigneDe(f, structure), ColSDiscipline));
  ASSERT_TRUE(LireStructureClassePrev(Base, structure, apres));
  EXPECT_EQ(apres.Discipline, S.Discipline);
}

}  // namespace brevanor::test

namespace brevanor::test {

// By MEF, an entry validated by its key on an empty cell goes on down the column to the next
// detail row counted the same way without a number; it stops after a cell that had a number,
// or an entry left otherwise than by its key.
TEST_F(FenetreStructurePrev, AnEntryOnAnEmptyCellGoesOnToTheNextEmptyCell) {
  m1 = MefNiveau("M1", 24);
  std::vector<std::uint32_t> matieres;
  for (const char* nom : {"A1", "A2", "A3", "A4", "A5"}) {
    matieres.push_back(Matiere(nom));
    const std::uint32_t r = RelationDe(m1, matieres.back(), matieres.size() == 2 ? 0.0 : 2 * Heure);
    if (matieres.size() == 2) Duree(r, "TOrdreModifierDureeReduiteEtablissementRelationMatiereMEF", 2 * Heure);
    Nombre(r, "TOrdreModifierEffectifRelationMatiereMEF", 25);
  }
  CreerStructures();
  std::vector<std::uint32_t> s;
  for (std::size_t i = 0; i < matieres.size(); ++i) s.push_back(StructureDe(matieres[i], i == 1 ? 2 : 0));
  Nombres(s[2], 2, 0);
  TModeleStructurePrev f(Base, &S);
  f.ChargerNiveaux();
  f.Actualiser({});
  std::vector<std::size_t> lignes;
  for (const std::uint32_t st : s) lignes.push_back(LigneDe(f, st));
  ASSERT_EQ(f.Lignes().NombreLignesVisibles(), 5u);

  S.Validee = true;
  S.Nombre = 1;
  EXPECT_TRUE(f.Cliquer(lignes[0], ColSNombreClasses));
  // The reduced row (counted in groups) and the row with 2 classes are skipped.
  EXPECT_EQ(S.Lignes, (std::vector<std::size_t>{lignes[0], lignes[3], lignes[4]}));
  EXPECT_EQ(NombreClasses(s[0]), 1u);
  EXPECT_EQ(NombreClasses(s[2]), 2u);
  EXPECT_EQ(NombreClasses(s[4]), 1u);
  EXPECT_GE(S.Reconstructions, 2);

  Nombres(s[3], 0, 0);
  f.Actualiser({});
  S.Lignes.clear();
  S.Validee = false;  // left by a click elsewhere
  EXPECT_TRUE(f.Cliquer(lignes[3], ColSNombreClasses));
  EXPECT_EQ(S.Lignes, std::vector<std::size_t>{lignes[3]});
  S.Lignes.clear();
  S.Validee = true;
  S.Nombre = 3;
  EXPECT_TRUE(f.Cliquer(lignes[2], ColSNombreClasses));  // had a number
  EXPECT_EQ(S.Lignes, std::vector<std::size_t>{lignes[2]});
  EXPECT_EQ(NombreClasses(s[2]), 3u);
}

// A dialog opened from a cell shows at the column's left edge, just under the clicked row as
// the list shows it: the two title rows and the rows scrolled away count, each row 19 pixels
// plus its line.
TEST(PositionDialogueStructure, UnderTheClickedRowAtTheColumnsLeftEdge) {
  struct Cas {
    int gauche, ligne, fixes, haut, hauteur;
    TPositionDialogue attendue;
  };
  for (const Cas& c : {Cas{0, 2, 2, 2, 19, {0, 60}},     // the first row under the two titles
                       Cas{130, 5, 2, 2, 19, {130, 120}},  // the fourth row
                       Cas{130, 12, 2, 10, 19, {130, 100}},  // scrolled: the third shown row
                       Cas{7, 1, 1, 1, 24, {7, 50}}})
    EXPECT_EQ(PositionDialogueCellule(c.gauche, c.ligne, c.fixes, c.haut, c.hauteur), c.attendue) << c.ligne << " " << c.haut;
}

}  // namespace brevanor::test
