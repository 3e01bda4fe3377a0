// The needs and contributions of a discipline: summaries by level and subject over their
// details (shown once expanded), a detail of no hours still counted, the structure texts by MEF
// and by forecast class, the discipline button's rule and the move of a detail, the teachers'
// contributions by status, the provisional teacher's creation and the restitution.
#include <gtest/gtest.h>

#include "forecast/windows/models/DetailBesoin.h"
#include "forecast/windows/models/EssaiBesoinsMoyens.h"
#include "model/timetable/MarquesExtraction.h"

namespace brevanor::test {

namespace {

// Follows one discipline from its needs to its teachers through the dialog's model. The mode given
// at construction selects what is listed: needs as level, summary and detail rows, or the
// contributions of one status. The needs tests expand rows and move details to another discipline,
// which changes the displayed rows, so indexes have to be read again after each change. The
// contributions test edits data through the model and checks both the refusals and what they leave
// untouched.
class DetailBesoinTest : public EssaiBesoinsMoyens {
 protected:
  // Gives the texts of one column for the displayed rows alone. LignesAffichees holds indexes into
  // Lignes, so a position in the returned vector is a place on screen, not an index to pass to the
  // model.
  std::vector<std::string> Colonne(const TDetailBesoin& d, std::uint8_t colonne) {
    std::vector<std::string> textes;
    for (const std::size_t i : d.LignesAffichees()) textes.push_back(d.TexteBesoin(d.Lignes()[i], colonne));
    return textes;
  }
};

// ALGEBRE has two classes and one group of 3h, so 9h, and MATHS one class of 0h. PC belongs to
// PHYS and must not appear here.
TEST_F(DetailBesoinTest, ByMEFASummaryCountsClassesAndGroupsAndShowsItsDetailsOnceExpanded) {
  const std::uint32_t math = Discipline("MATH"), phys = Discipline("PHYS");
  StructureMEF("MATHS", 0, {math}, {});  // no hours: still a detail of its summary
  StructureMEF("ALGEBRE", 3 * Heure, {math, math}, {math});
  StructureMEF("PC", 2 * Heure, {phys}, {});
  TDetailBesoin d(Base, math, TModeDetailBesoin::Besoins, false);
  // The level, then the subjects in label order, details hidden.
  const std::vector<std::string> matieres = Colonne(d, ColBesoinMatiere);
  ASSERT_EQ(matieres.size(), 3u);
  EXPECT_EQ(matieres[0], "6E");
  EXPECT_EQ(matieres[1], TMatiere::LibelleDe(Base, d.Lignes()[d.LignesAffichees()[1]].Matiere));
  std::vector<std::string> structures = Colonne(d, ColBesoinStructure);
  // ALGEBRE sorts before MATHS, so the first summary counts two classes and one group.
  EXPECT_EQ(structures[1], "2 " + TraduireOuCle("FicDetailBesoinCl") + " / 1 " + TraduireOuCle("FicDetailBesoinGr"));
  EXPECT_EQ(structures[2], "1 " + TraduireOuCle("FicDetailBesoinClasse"));
  // The level row sums its subjects: 9h + 0h.
  EXPECT_EQ(Colonne(d, ColBesoinEnseigne)[0], TexteDureeTRMD(Base, TDuree(9 * Heure)));
  // Expanding the first summary shows its three details, classes first.
  const std::size_t resume = d.LignesAffichees()[1];
  EXPECT_FALSE(d.Deployer(d.LignesAffichees()[0]));  // a level row does nothing
  ASSERT_TRUE(d.Deployer(resume));
  structures = Colonne(d, ColBesoinStructure);
  // The level, the two summaries and ALGEBRE's three details; MATHS stays folded at the end.
  ASSERT_EQ(structures.size(), 6u);
  EXPECT_EQ(structures[2], TraduireOuCle("FicDetailBesoinClasse") + " 1");
  EXPECT_EQ(structures[4], TraduireOuCle("FicDetailBesoinGroupe") + " 1");
  // The button: one detail row only.
  const std::vector<std::size_t> lignes = d.LignesAffichees();
  EXPECT_FALSE(d.PeutChangerDiscipline({lignes[0]}));
  EXPECT_FALSE(d.PeutChangerDiscipline({lignes[1]}));
  EXPECT_FALSE(d.PeutChangerDiscipline({lignes[2], lignes[3]}));
  EXPECT_TRUE(d.PeutChangerDiscipline({lignes[2]}));
  // Moving a detail keeps its summary expanded; moving every detail empties the dialog.
  std::string message;
  // Row 4 is ALGEBRE's group, so 3h go to PHYS and five rows are left displayed.
  ASSERT_TRUE(d.ChangerDiscipline(lignes[4], phys, message)) << message;
  EXPECT_EQ(Colonne(d, ColBesoinStructure).size(), 5u);
  // Each pass takes the displayed rows afresh, as the previous move may have changed them. It
  // moves the first visible detail or, when none is visible, expands the last row, which is then a
  // folded summary. Once ALGEBRE's two classes have gone, this unfolds MATHS, whose detail of 0h
  // must be moved too before the dialog is empty.
  while (!d.Vide()) {
    const std::vector<std::size_t> restantes = d.LignesAffichees();
    const auto detail = std::find_if(restantes.begin(), restantes.end(), [&](std::size_t i) {
      return d.Lignes()[i].Sorte == TLigneDetailBesoin::Genre::Detail;
    });
    if (detail == restantes.end()) ASSERT_TRUE(d.Deployer(restantes[restantes.size() - 1]));
    else ASSERT_TRUE(d.ChangerDiscipline(*detail, phys, message)) << message;
  }
  TDetailBesoin p(Base, phys, TModeDetailBesoin::Besoins, false);
  // PC's own 2h plus the 9h moved from MATH; the detail of 0h adds nothing.
  EXPECT_EQ(Colonne(p, ColBesoinEnseigne)[0], TexteDureeTRMD(Base, TDuree(11 * Heure)));
}

// One structure linked to the services of three classes forms the alignment. Its 4 groups of 3h
// make 12h, counted once and not once per linked class.
TEST_F(DetailBesoinTest, ByForecastClassAnAlignmentCountsGroupsUnderItsLevel) {
  const std::uint32_t lv = Discipline("LV");
  TResultatParCode* r = nullptr;
  std::vector<std::uint32_t> services;
  const std::uint32_t anglais = Matiere("ANGLAIS");
  // Created out of order, so that the sorted names in the detail's text come from the model and
  // not from the creation.
  for (const char* nom : {"6C", "6A", "6B"}) {
    ASSERT_TRUE(CreerClassePrev(Base, nom, &r)) << Texte(r);
    TypeServiceClassePrev s;
    TServicesClassePrev::Initialiser(Base, s);
    s.ClassePrev = NumeroCourantTable(TClassePrev::Table(Base));
    s.Matiere = anglais;
    s.Ponderation = Neutre;
    s.DureeClasse = 3 * Heure;
    s.EstPere = 1;
    ASSERT_TRUE(CreerServiceClassePrevSurModele(Base, s, &r)) << Texte(r);
    services.push_back(NumeroCourantTable(TServicesClassePrev::Table(Base)));
  }
  ASSERT_TRUE(CreerStructureClassePrev(Base, lv, 0, 4, &r, 0)) << Texte(r);
  const std::uint32_t s = NumeroCourantTable(TableStructuresClassePrev(Base));
  for (const std::uint32_t sv : services)
    ASSERT_TRUE(CreerLien(GenreRelationStructureServiceClassePrev, Base, s, sv, 0, &r, 0)) << Texte(r);
  TDetailBesoin d(Base, lv, TModeDetailBesoin::Besoins, true);
  ASSERT_TRUE(d.Deployer(d.LignesAffichees()[1]));
  const std::vector<std::string> matieres = Colonne(d, ColBesoinMatiere);
  ASSERT_EQ(matieres.size(), 3u);
  // The classes are created with a name and no level, so they fall under the heading for those
  // without one.
  EXPECT_EQ(matieres[0], TraduireOuCle("FicDetailBesoinSansNiveau"));
  const std::vector<std::string> structures = Colonne(d, ColBesoinStructure);
  EXPECT_EQ(structures[1], "4 " + TraduireOuCle("FicDetailBesoinGroupes"));
  // The number comes from the structure, 4 groups, and not from the 3 class names in brackets.
  EXPECT_EQ(structures[2], "4 groupes (6A, 6B, 6C)");
  EXPECT_EQ(Colonne(d, ColBesoinEnseigne)[2], TexteDureeTRMD(Base, TDuree(12 * Heure)));
}

TEST_F(DetailBesoinTest, ContributionsByStatusAndTheProvisionalTeachersCreation) {
  // The second duration is the restitution, which starts at 2h before the test changes it.
  const std::uint32_t math = Discipline("MATH", 0, 2 * Heure);
  Professeur({"DEF", math, Definitif(), 18 * Heure, 2 * Heure, 1 * Heure});
  Professeur({"DOUBLE", math, Definitif(), 9 * Heure, 0, 0, 2});  // listed, unlike the computation
  Professeur({"DECH", math, Definitif(), 2 * Heure, 3 * Heure});
  Professeur({"INCONNU", math, StatutInconnu, 6 * Heure});
  TDetailBesoin def(Base, math, TModeDetailBesoin::Definitifs, false);
  ASSERT_EQ(def.LignesApport().size(), 3u);
  // 18 + 9 + 2 = 29h of service. The contributions are 18 - 2 = 16h, 9h and 2 - 3 = -1h, so 24h:
  // DECH's negative hours lower the total even though its own cell is blank.
  EXPECT_EQ(def.Totaux().Service, TDuree(29 * Heure));
  EXPECT_EQ(def.Totaux().Apport, TDuree(24 * Heure));
  EXPECT_EQ(def.TexteTotal(ColApportAHE), TexteDureeTRMD(Base, TDuree(Heure)));
  // A discharge above the service: no contribution shown.
  const auto dech = std::find_if(def.LignesApport().begin(), def.LignesApport().end(),
                                 [](const TLigneApport& l) { return !l.ApportPositif; });
  ASSERT_NE(dech, def.LignesApport().end());
  EXPECT_EQ(def.TexteApport(*dech, ColApportHeures), "");
  EXPECT_NE(def.TexteApport(*dech, ColApportNom).find("DECH"), std::string::npos);

  TDetailBesoin prov(Base, math, TModeDetailBesoin::Provisoires, false);
  ASSERT_EQ(prov.LignesApport().size(), 1u);  // the unknown status is provisional
  std::string message;
  // The spaces around the name are dropped: the search below finds the teacher under "NOUVEAU"
  // with an empty first name.
  ASSERT_TRUE(prov.CreerProfesseur("  NOUVEAU ", message)) << message;
  ASSERT_EQ(prov.LignesApport().size(), 2u);
  ASSERT_TRUE(TAccesProfesseurs::ChercherNomPrenom(Base, "NOUVEAU", ""));
  TypeProfesseur a;
  // Reads the record the search has just made current, to check that the new teacher took the
  // dialog's discipline and status.
  ASSERT_TRUE(TAccesProfesseurs::LireCourant(Base, a));
  EXPECT_EQ(a.Discipline, math);
  EXPECT_EQ(a.Statut, Provisoire());
  EXPECT_TRUE(EstExtraitCourantGenre(Base, 0));
  // Counted before the refused creation, to prove that a duplicate name adds no record and does
  // not merely return false.
  const std::uint32_t avant = TAccesProfesseurs::Nombre(Base);
  EXPECT_FALSE(prov.CreerProfesseur("NOUVEAU", message));
  EXPECT_EQ(message, TraduireOuCle("FicDetailBesoinNomDejaDansListe"));
  EXPECT_EQ(TAccesProfesseurs::Nombre(Base), avant);
  // A name of spaces alone is refused as well.
  EXPECT_FALSE(prov.CreerProfesseur("   ", message));
  // The restitution and a service, within their bounds.
  ASSERT_TRUE(prov.ModifierRestitution(TDuree(5 * Heure), message)) << message;
  EXPECT_EQ(prov.Restitution(), TDuree(5 * Heure));
  // A negative duration is refused and the 5h set just before are kept.
  EXPECT_FALSE(prov.ModifierRestitution(TDuree(-1.0), message));
  EXPECT_EQ(prov.Restitution(), TDuree(5 * Heure));
  // The new teacher is still the current one after the refused creations, which is how its number
  // is obtained.
  const std::uint32_t nouveau = TAccesProfesseurs::NumeroCourant(Base);
  EXPECT_FALSE(prov.ModifierService(nouveau, TDuree(100 * Heure), message));
  ASSERT_TRUE(prov.ModifierService(nouveau, TDuree(12 * Heure), message)) << message;
  // INCONNU's 6h and the 12h just accepted; the refused 100h left no trace.
  EXPECT_EQ(prov.Totaux().Service, TDuree(18 * Heure));
}

}  // namespace
}  // namespace brevanor::test
