// The column catalogue: the fill, the lookups, the option changes under a forced work-group
// type, the defaults, the stored section of the display preferences, the copy and the stack.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>

#include "platform/Flux.h"
#include "ui/resources/models/CatalogueListes.h"

namespace brevanor {
namespace {

// GoogleTest builds a new fixture for each test, so every test gets a freshly filled catalogue and
// may change its rows freely.
struct CatalogueListes : ::testing::Test {
  TContexteCatalogue contexte;
  void SetUp() override { CreerCatalogueColonnes(contexte, true); }
  // Returns a copy, so changing it does not touch the catalogue. A missing row marks the test as
  // failed, naming the identifier, and a default row is returned.
  TLigneCatalogueColonne Ligne(std::uint8_t type, std::uint8_t liste, std::string_view id) {
    TLigneCatalogueColonne l;
    std::uint32_t n = 0;
    EXPECT_TRUE(TrouverColonneCatalogue(contexte, type, liste, id, l, n)) << id;
    return l;
  }
  // Reads the row, lets f change the copy, then writes it back under the number the lookup gave. A
  // failed ASSERT leaves this helper but not the test that called it.
  void Changer(std::uint8_t type, std::uint8_t liste, std::string_view id,
               const std::function<void(TLigneCatalogueColonne&)>& f) {
    TLigneCatalogueColonne l;
    std::uint32_t n = 0;
    ASSERT_TRUE(TrouverColonneCatalogue(contexte, type, liste, id, l, n));
    f(l);
    contexte.Catalogue->Ecrire(n, l);
  }
};

TEST_F(CatalogueListes, UnCatalogueNeufTientSesLignesEtSesRangsDImpression) {
  EXPECT_EQ(contexte.Catalogue->Nombre(), 5952u);
  // A new catalogue gives the print list a rank of its own, 19 against 7 for the same column in
  // screen list 0.
  EXPECT_EQ(Ligne(4, 1, "ColCoursEtat").NumeroColonne, 19);
  EXPECT_EQ(Ligne(4, 0, "ColCoursEtat").NumeroColonne, 7);
  EXPECT_EQ(Ligne(4, 1, "ColCoursStatusExportMorVane").NumeroColonne, 0);
  EXPECT_EQ(Ligne(12, 39, "ColResponsableAdressePrivee").NumeroColonne, 16);
  const TLigneCatalogueColonne prof = Ligne(7, 4, "ColProfNom");
  // 15 is the four low option bits together. The tests below clear them one at a time.
  EXPECT_EQ(prof.Options, 15);
  EXPECT_EQ(prof.Reserve, CibleColonneEcran);
  EXPECT_EQ(prof.Largeurs, (std::array<std::int32_t, 10>{95, 105, 105, 115, 130, 140, 150, 0, 0, 108}));
  EXPECT_EQ(Ligne(1, 9, "ColClasseBidon").Largeurs, (std::array<std::int32_t, 10>{0, 0, 0, 0, 0, 0, 0, 0, 0, 16}));
  EXPECT_EQ(Ligne(3, 5, "ColProfNom").Reserve, CibleColonneImpression);
  // No rows for type 0, nor for the lists 18, 19 and 28 to 37.
  TLigneCatalogueColonne l;
  std::uint32_t n = 0;
  EXPECT_FALSE(TrouverColonneCatalogue(contexte, 0, 4, "ColProfNom", l, n));
  EXPECT_FALSE(TrouverColonneCatalogue(contexte, 4, 18, "ColServiceClasseClasse", l, n));
  // A second row with a taken key is refused, whatever its case.
  TLigneCatalogueColonne double_ = Ligne(4, 4, "ColProfNom");
  double_.Identifiant = "COLPROFNOM";
  EXPECT_FALSE(contexte.Catalogue->Ajouter(double_));

  // Two zero masks mean every type and every kind. The print rank 19 given at creation is not a
  // default: the column goes back to its code, 7.
  RetablirColonnesParDefaut(contexte, 0, 0);
  EXPECT_EQ(Ligne(4, 1, "ColCoursEtat").NumeroColonne, 7);
}

TEST_F(CatalogueListes, LIndexIgnoreLaCasseQuandLesNumerosDeColonneLaComptent) {
  TLigneCatalogueColonne l;
  EXPECT_TRUE(TrouverColonne(*contexte.Catalogue, 4, 4, "colprofnom", l));
  EXPECT_EQ(l.Identifiant, "ColProfNom");
  EXPECT_TRUE(TrouverColonne(*contexte.Catalogue, 4, 5, "colprofnom", l));  // the print list
  // The same text that the catalogue finds above gives 0 here, because the column numbers compare
  // with case. 0 is also the answer for a placeholder and for an unknown identifier.
  EXPECT_EQ(colonnes::NumeroColonneProfesseur("colprofnom"), 0);
  EXPECT_EQ(colonnes::NumeroColonneProfesseur("ColProfNom"), 2);
  EXPECT_EQ(colonnes::NumeroColonneCours("ColCoursBidon"), 0);
  EXPECT_EQ(colonnes::NumeroColonneCours("ColInconnue"), 0);
  EXPECT_EQ(colonnes::NumeroColonnePole("ColPoleCoordinateur"), 2);
  EXPECT_EQ(colonnes::NumeroColonneParticipant("ColParticipantDateNaissance"), 10);
  // Cut to 30 characters before any lookup.
  EXPECT_EQ(colonnes::NumeroColonneCours("ColCoursImpressionSeancesprofsEtPlus"), 27);
  // The catalogue lookup cuts the text in the same way, so the longer identifier finds the row
  // whose name is its first 30 characters.
  EXPECT_TRUE(TrouverColonne(*contexte.Catalogue, 4, 0, "ColCoursImpressionSeancesprofsEtPlus", l));
  EXPECT_EQ(l.Identifiant, "ColCoursImpressionSeancesprofs");
}

TEST_F(CatalogueListes, LesOptionsChangentDansLeTypeForceEtLeGardienLeRemet) {
  contexte.TypeGroupeCourant = 4;
  // The call names no type: the row changed is that of the current work-group type, 4. Passing
  // false clears the bit and leaves the others.
  ModifierOptionColonne(contexte, 4, "ColProfNom", false, OptionColonneAffichee);
  EXPECT_EQ(Ligne(4, 4, "ColProfNom").Options, 15 & ~OptionColonneAffichee);
  {
    // While the guard lives, changes go to type 9 although the current type is still 4. The inner
    // block ends its life, so the forced type is back to 0 before the checks.
    TForcageTypeGroupe forcage(contexte, 9);
    ModifierOptionColonnesProfesseur(contexte, JeuListes({4, 5}), JeuColonnes({{1, 2}}), false, OptionColonneAffichable);
  }
  EXPECT_EQ(contexte.TypeGroupeForce, 0);
  // Clearing the offered bit, 1, turns 15 into 14 in both lists for columns 1 and 2; the checks
  // below show that another column and the same column of type 4 keep 15.
  for (std::uint8_t liste : {4, 5})
    for (const char* id : {"ColProfCiv", "ColProfNom"}) EXPECT_EQ(Ligne(9, liste, id).Options, 14);
  EXPECT_EQ(Ligne(9, 4, "ColProfPrenom").Options, 15);
  EXPECT_EQ(Ligne(4, 4, "ColProfCiv").Options, 15);
  // A missing row changes nothing; the guard puts the type back on an exception too.
  ModifierOptionColonne(contexte, 18, "ColProfNom", false, 0xFF);
  try {
    // The guard stands inside the try block so that unwinding destroys it before the catch is
    // entered.
    TForcageTypeGroupe forcage(contexte, 5);
    throw std::runtime_error("règle");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(contexte.TypeGroupeForce, 0);
}

TEST_F(CatalogueListes, LesDefautsRemettentRangsLargeursEtColonnesAffichees) {
  // One column to check: whether it is offered before the reset, whether it must be shown after
  // it, and the table that gives its code and default widths.
  struct Cas {
    std::uint8_t type, liste;
    const char* id;
    bool offerte, affichee;
    TTableColonnes table;
  };
  using TT = TTableColonnes;
  const Cas cas[] = {
      {5, 0, "ColCoursCouleur", true, false, TT::Cours},       {4, 0, "ColCoursCouleur", true, true, TT::Cours},
      {5, 4, "ColProfTrouCumul", false, true, TT::Professeurs}, {5, 4, "ColProfFamille", true, false, TT::Professeurs},
      {9, 4, "ColProfEvaluationZOK", true, false, TT::Professeurs},
      {4, 4, "ColProfFamille", false, false, TT::Professeurs},
      {5, 8, "ColClasseTrouNh", false, true, TT::Classes},     {9, 7, "ColGroupeNiv", true, false, TT::Groupes},
      {5, 15, "ColSalleInfos", true, false, TT::Salles},       {5, 39, "ColResponsableEmail", true, false, TT::Responsables},
      {9, 11, "ColEleveSexe", true, false, TT::Eleves},        {4, 11, "ColEleveSexe", true, true, TT::Eleves},
  };
  for (const Cas& c : cas)
    Changer(c.type, c.liste, c.id, [&](TLigneCatalogueColonne& l) {
      // Bit 1 is offered and bit 2 is shown. The shown bit starts as the opposite of the expected
      // result, so a reset that did nothing would fail: an offered column that must end hidden
      // starts at 3, one that must end shown starts at 1.
      l.Options = static_cast<std::uint8_t>(c.offerte ? 1 | (c.affichee ? 0 : 2) : (c.affichee ? 0 : 2));
      // The rank 99 and widths of 7 are planted so that the comparison below proves both were
      // rewritten.
      l.NumeroColonne = 99;
      l.Largeurs.fill(7);
    });
  // Councils and MEF: an offered column is shown, another keeps its bit.
  Changer(4, 20, "ColParticipantNom", [](TLigneCatalogueColonne& l) { l.Options = 2; });
  Changer(4, 12, "ColLibelleMEF", [](TLigneCatalogueColonne& l) { l.Options = 1; });
  RetablirColonnesParDefaut(contexte, 0, 0);
  for (const Cas& c : cas) {
    const TLigneCatalogueColonne l = Ligne(c.type, c.liste, c.id);
    EXPECT_EQ((l.Options & OptionColonneAffichee) != 0, c.affichee) << c.id << " type " << int(c.type);
    // The column's code serves twice: it is the default rank and the key to the default widths.
    const std::uint8_t code = NumeroColonne(c.table, c.id);
    EXPECT_EQ(l.NumeroColonne, code) << c.id;
    EXPECT_EQ(l.Largeurs, LargeursParDefaut(c.table, code)) << c.id;
  }
  EXPECT_EQ(Ligne(4, 20, "ColParticipantNom").Options, 2);
  EXPECT_EQ(Ligne(4, 12, "ColLibelleMEF").Options, 3);
}

TEST_F(CatalogueListes, LesDefautsSeBornentAuxTypesEtGenresDemandes) {
  // The same false rank, 50, goes into two types and two kinds, so whatever still holds 50 after
  // the reset was left alone.
  for (std::uint8_t type : {4, 5})
    for (auto [liste, id] : {std::pair<std::uint8_t, const char*>{2, "ColMatiereCode"}, {0, "ColCoursDuree"}})
      Changer(type, liste, id, [](TLigneCatalogueColonne& l) { l.NumeroColonne = 50; });
  // The type mask has one bit per type number, so 1 << 4 selects type 4; the second mask selects
  // the kind. The course row of type 4 and the subject row of type 5 each miss one of the two.
  RetablirColonnesParDefaut(contexte, 1u << 4, 0x2);  // subjects of type 4
  EXPECT_EQ(Ligne(4, 2, "ColMatiereCode").NumeroColonne, 2);
  EXPECT_EQ(Ligne(5, 2, "ColMatiereCode").NumeroColonne, 50);
  EXPECT_EQ(Ligne(4, 0, "ColCoursDuree").NumeroColonne, 50);
}

TEST_F(CatalogueListes, LeGroupeDesServicesOrdonneLaListeDesProfesseurs) {
  // Type 6 with the teachers' bit: this group has an order of its own, where named columns of list
  // 4 come first and a running counter numbers others.
  RetablirColonnesParDefaut(contexte, 1u << 6, 0x4);
  EXPECT_EQ(Ligne(6, 4, "ColProfNom").NumeroColonne, 2);
  EXPECT_EQ(Ligne(6, 4, "ColProfCodeGrade").NumeroColonne, 4);
  EXPECT_EQ(Ligne(6, 4, "ColProfFonction").NumeroColonne, 16);
  EXPECT_EQ(Ligne(6, 4, "ColProfNatureSupport").NumeroColonne, 18);
  // Codes 4 to 34 follow, first in list 4 then in list 5, the counter going on.
  EXPECT_EQ(Ligne(6, 4, "ColProfFamille").NumeroColonne, 20);
  EXPECT_EQ(Ligne(6, 4, "ColProfClasses").NumeroColonne, 45);
  // The counter is not reset between the lists, so the first rank here is 46, one after the 45
  // above.
  EXPECT_EQ(Ligne(6, 5, "ColProfFamille").NumeroColonne, 46);
  EXPECT_EQ(Ligne(6, 5, "ColProfCodeGrade").NumeroColonne, 36);  // not named for list 5
  EXPECT_EQ(Ligne(4, 4, "ColProfFamille").NumeroColonne, 4);
}

std::vector<std::uint8_t> OctetsRang(const TLigneCatalogueColonne& l) {
  const TOctetsLigneCatalogue o = EncoderLigneCatalogue(l);
  return {o.begin(), o.end()};
}

// Builds a stored section by hand: the count as four bytes, lowest first, then the encoded rows.
// The count is given apart from the rows so that a test can make them disagree; 3 is written 3, 0,
// 0, 0.
std::vector<std::uint8_t> Section(const std::vector<TLigneCatalogueColonne>& lignes, std::uint32_t compte) {
  std::vector<std::uint8_t> s{static_cast<std::uint8_t>(compte), static_cast<std::uint8_t>(compte >> 8),
                              static_cast<std::uint8_t>(compte >> 16), static_cast<std::uint8_t>(compte >> 24)};
  for (const auto& l : lignes) {
    const auto o = OctetsRang(l);
    s.insert(s.end(), o.begin(), o.end());
  }
  return s;
}

TEST_F(CatalogueListes, LaSectionDesPreferencesRelitLesChoixDeLUtilisateur) {
  Changer(4, 4, "ColProfNom", [](TLigneCatalogueColonne& l) {
    l.Options = 15 & ~OptionColonneAffichee;
    l.NumeroColonne = 30;
    l.Largeurs[3] = 222;
  });
  platform::TFluxMemoire flux;
  ASSERT_TRUE(EcrireCatalogueColonnes(contexte, &flux));
  // Four bytes of count and 132 bytes a row: 785668 bytes in all.
  EXPECT_EQ(flux.Octets().size(), 4 + 5952u * 132);

  // The section is read into a second catalogue, so the values found there can come from the
  // stream alone.
  TContexteCatalogue autre;
  CreerCatalogueColonnes(autre, true);
  // Only the shown bit comes from the stream: the offered bit of the current row stays.
  TLigneCatalogueColonne l;
  std::uint32_t n = 0;
  ASSERT_TRUE(TrouverColonneCatalogue(autre, 4, 4, "ColProfNom", l, n));
  // This row is shown but not offered, while the stored one is offered but not shown. After the
  // reading neither bit is set: the shown bit was cleared by the stream and the offered bit was
  // not brought in by it.
  l.Options = OptionColonneAffichee | OptionColonneTriable;
  autre.Catalogue->Ecrire(n, l);
  // The reading starts at the stream's position, so it must go back to the count first.
  flux.FixerPosition(0);
  ASSERT_TRUE(LireCatalogueColonnes(autre, &flux));
  ASSERT_TRUE(TrouverColonneCatalogue(autre, 4, 4, "ColProfNom", l, n));
  EXPECT_EQ(l.Options, OptionColonneTriable);
  EXPECT_EQ(l.NumeroColonne, 30);
  EXPECT_EQ(l.Largeurs[3], 222);
  // With no stream there is nothing to read or write, and both calls answer true.
  EXPECT_TRUE(LireCatalogueColonnes(autre, nullptr));
  EXPECT_TRUE(EcrireCatalogueColonnes(autre, nullptr));
}

TEST_F(CatalogueListes, UneSectionMalFormeeNeTouchePasAuxAutresLignes) {
  // A well-formed row whose identifier the catalogue does not know; its rank 77 must not land on
  // any row.
  TLigneCatalogueColonne inconnue = Ligne(4, 4, "ColProfNom");
  inconnue.Identifiant = "ColProfDisparue";
  inconnue.NumeroColonne = 77;
  TLigneCatalogueColonne large = Ligne(4, 4, "ColProfPrenom");
  // Widths outside 0 to 10000 are brought to the nearest bound: -5 becomes 0, while 20000 and
  // 10001 become 10000.
  large.Largeurs = {-5, 20000, 10, 10, 10, 10, 10, 0, 0, 10001};
  large.NumeroColonne = 40;
  TLigneCatalogueColonne trop = Ligne(4, 4, "ColProfCiv");
  trop.NumeroColonne = 41;
  std::vector<std::uint8_t> s = Section({inconnue, large, trop}, 3);
  // Offset 271: 4 bytes of count, 264 for two rows, then byte 3 of the third.
  s[4 + 2 * 132 + 3] = 31;  // the third row's identifier length passes 30: skipped
  platform::TFluxMemoire flux(s);
  ASSERT_TRUE(LireCatalogueColonnes(contexte, &flux));
  EXPECT_EQ(Ligne(4, 4, "ColProfNom").NumeroColonne, 2);
  const TLigneCatalogueColonne lue = Ligne(4, 4, "ColProfPrenom");
  EXPECT_EQ(lue.NumeroColonne, 40);
  EXPECT_EQ(lue.Largeurs, (std::array<std::int32_t, 10>{0, 10000, 10, 10, 10, 10, 10, 0, 0, 10000}));
  EXPECT_EQ(Ligne(4, 4, "ColProfCiv").NumeroColonne, 1);

  // A count far beyond the rows: the rows there are applied, then a short read answers false.
  TLigneCatalogueColonne matiere = Ligne(4, 2, "ColMatiereCode");
  matiere.NumeroColonne = 9;
  std::vector<std::uint8_t> court = Section({matiere}, 0xFFFFFFFFu);
  // Fifty more bytes are too few for a second row of 132, so the reading stops there whatever the
  // count says.
  court.resize(court.size() + 50);
  platform::TFluxMemoire flux2(court);
  EXPECT_FALSE(LireCatalogueColonnes(contexte, &flux2));
  // The row read before the failure stays applied: a false answer does not undo it.
  EXPECT_EQ(Ligne(4, 2, "ColMatiereCode").NumeroColonne, 9);
  // Two bytes cannot hold the four-byte count, so the reading fails before any row.
  platform::TFluxMemoire vide(std::vector<std::uint8_t>{1, 0});
  EXPECT_FALSE(LireCatalogueColonnes(contexte, &vide));
}

TEST_F(CatalogueListes, LaCopieRendLEtatDeLOuverture) {
  SauverCopieCatalogue(contexte);
  Changer(4, 8, "ColClasseNom", [](TLigneCatalogueColonne& l) { l.Largeurs[2] = 500, l.NumeroColonne = 12; });
  // Kept to compare the address after the restoration, which must put the rows back into the same
  // object and not replace it.
  ICatalogueColonnes* avant = contexte.Catalogue.get();
  RestaurerCopieCatalogue(contexte, true);
  EXPECT_EQ(contexte.Catalogue.get(), avant);  // the table the kit holds stays valid
  EXPECT_EQ(contexte.Catalogue->Nombre(), 5952u);
  EXPECT_EQ(Ligne(4, 8, "ColClasseNom").Largeurs[2], 130);
  EXPECT_EQ(Ligne(4, 8, "ColClasseNom").NumeroColonne, 1);
  // The copy is used up by the restoration, so another one needs a new save.
  EXPECT_FALSE(contexte.Copie.has_value());

  SauverCopieCatalogue(contexte);
  Changer(4, 8, "ColClasseNom", [](TLigneCatalogueColonne& l) { l.Largeurs[2] = 500; });
  // With false the changes are kept and the copy is dropped all the same.
  RestaurerCopieCatalogue(contexte, false);
  EXPECT_EQ(Ligne(4, 8, "ColClasseNom").Largeurs[2], 500);
  EXPECT_FALSE(contexte.Copie.has_value());
}

TEST_F(CatalogueListes, LaPileRendLaLigneCourante) {
  TLigneCatalogueColonne l;
  std::uint32_t n = 0;
  ASSERT_TRUE(TrouverColonneCatalogue(contexte, 4, 4, "ColProfNom", l, n));
  // The lookup has made ColProfNom the current row, and that is the position pushed here. The next
  // lookup moves it away, and the pop must bring it back.
  EmpilerPositionCatalogue(contexte);
  ASSERT_TRUE(TrouverColonneCatalogue(contexte, 5, 8, "ColClasseNom", l, n));
  DepilerPositionCatalogue(contexte);
  EXPECT_EQ(contexte.Catalogue->Lire(contexte.Catalogue->PositionCourante()).Identifiant, "ColProfNom");
  DepilerPositionCatalogue(contexte);  // empty: nothing
  EXPECT_EQ(contexte.Catalogue->Lire(contexte.Catalogue->PositionCourante()).Identifiant, "ColProfNom");
  // After the catalogue is destroyed, pushing and popping must do nothing and a lookup must answer
  // false.
  DetruireCatalogueColonnes(contexte);
  EmpilerPositionCatalogue(contexte);
  DepilerPositionCatalogue(contexte);
  EXPECT_FALSE(TrouverColonneCatalogue(contexte, 4, 4, "ColProfNom", l, n));
}

TEST(CatalogueColonnesOctets, LesTextesCourtsSontEnWindows1252) {
  TLigneCatalogueColonne l;
  l.Identifiant = "ColX";
  l.TitreCourt = "Coût €";
  l.TitreLong = "Œuvre “ü”";
  const TOctetsLigneCatalogue o = EncoderLigneCatalogue(l);
  // Byte 35 holds the short title's length in characters, 6, with one byte for each. The sixth
  // character is therefore at 35 + 6.
  EXPECT_EQ(o[35], 6);
  EXPECT_EQ(o[35 + 6], 0x80);  // the euro sign of Windows-1252
  // The long title has its length at byte 44, so its first character, the ligature, is at 45.
  EXPECT_EQ(o[44 + 1], 0x8C);
  const TLigneCatalogueColonne relue = DecoderLigneCatalogue(o);
  EXPECT_EQ(relue.TitreCourt, "Coût €");
  EXPECT_EQ(relue.TitreLong, "Œuvre “ü”");
}

}  // namespace
}  // namespace brevanor
