// Subjects: the defaults of a new subject, the unique (label, code) pair, the protected
// empty subject, the older layouts of the base file (a base before 11.00 links its subjects
// to GEP subjects), the discipline check and the merge of subjects from another base.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsCours.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/Fusion.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

namespace {

// The GEP subjects a test base knows: each link asked is kept; one of a stored value the
// base does not know answers nothing.
class TFauxMatieresGEP : public IMatieresGEP {
 public:
  // Asking for a link only records its four arguments in call order. The two texts arrive as
  // views, so they are copied into strings that a test can still read after the caller's buffers
  // have gone.
  TResultat* LierMatiereGEPAncienne(std::uint32_t matiere, std::uint32_t matiereGEP, std::string_view code,
                                    std::string_view matricule) override {
    Liens.emplace_back(matiere, matiereGEP, std::string(code), std::string(matricule));
    return nullptr;
  }
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::string, std::string>> Liens;
};

// A base whose current version is chosen by the test instead of being the program's own. The same
// code then writes and reads a file in an older layout: 10 and 5 give a "ZOK" header of 10.5.0.0.
class MatieresBaseVersion : public TNetBaseZoK {
 public:
  MatieresBaseVersion(TContexteApplication* c, const std::string& chemin, std::uint8_t majeur, std::uint8_t mineur)
      : TNetBaseZoK(c, 0, chemin, ".ZOK", nullptr, nullptr), Majeur(majeur), Mineur(mineur) {}
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", Majeur, Mineur, 0, 0); }

 private:
  std::uint8_t Majeur, Mineur;
};

}  // namespace

// Fixture for the subject tests. It adds to the base opened by its parent an empty discipline, a
// recorder for GEP links and the default subject, so a test starts with exactly one subject in the
// table.
class Matieres : public BaseGenresEssai {
 protected:
  void SetUp() override {
    // SetUp runs before each test, while the registered kinds are not tied to one fixture, so the
    // discipline kind is registered only if its name is not found yet.
    if (GenreParNom(GenreDisciplineEssai.Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(GenreDisciplineEssai)) << DefautDeclaration(GenreDisciplineEssai);
    }
    BaseGenresEssai::SetUp();
    // The empty discipline must exist and be known to the services before the default order runs
    // below, because the default subject is created on it.
    disciplineVide = AjouterNombre(GenreDisciplineEssai, 0);
    ServicesCours(contexte, 0).DisciplineVide = disciplineVide;
    ServicesMatieres(contexte, 0).MatieresGEP = &gep;
    // As a new base does: the default records.
    TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(GenreMatiere, "TOrdreCreerMatieresParDefaut", Table(), 0));
    ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{}));
  }
  TNetGenre* Table() const { return TMatiere::Table(base); }
  // Returns the number of the new subject, or 0 when it is refused. The number is read from the
  // table's cursor, so this relies on CreerMatiere leaving the cursor on the record it has just
  // added.
  std::uint32_t Creer(std::string_view code, std::string_view libelle, TResultatParCode** r = nullptr) {
    return CreerMatiere(Table(), code, libelle, r) ? TypeQo::ArticleCourant(Table()->Curseur()) : 0;
  }
  // A failed read is recorded with EXPECT because gtest's ASSERT macros cannot be used in a
  // function that returns a value. The test therefore goes on after a failure here.
  TypeMatiere Lue(std::uint32_t n) const {
    TypeMatiere m;
    EXPECT_TRUE(TMatiere::Lire(base, n, m));
    return m;
  }

  TFauxMatieresGEP gep;
  std::uint32_t disciplineVide = 0;
};

TEST_F(Matieres, TheDefaultRecordIsTheEmptySubjectAndANewSubjectTakesTheDefaults) {
  const std::uint32_t vide = TMatiere::NumeroVide(base);
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(TMatiere::NombreArticles(base), 1u);
  TResultatParCode* r = nullptr;
  const std::uint32_t maths = Creer("MATHS", "Mathématiques", &r);
  ASSERT_NE(maths, 0u) << Codes(r);
  const TypeMatiere m = Lue(maths);
  EXPECT_EQ(m.CouleurMatiere, 12632256u);
  // This is 2^31 + 1, beyond the range of a signed 32-bit integer, so the sort value has to stay
  // unsigned wherever it is stored or compared.
  EXPECT_EQ(m.ValeurTriMatiere, 2147483649u);
  EXPECT_EQ(m.Discipline, disciplineVide);
  EXPECT_EQ(m.EstExtraite, 0);
  EXPECT_EQ(TMatiere::GetCouleur(base, maths), 12632256u);
  EXPECT_EQ(TMatiere::GetCouleur(base, 999), 12632256u);  // a missing subject too
  // The vector comparison also checks the order: the empty subject made in SetUp comes first, then
  // the new one.
  EXPECT_EQ(TMatiere::MatieresDeDiscipline(base, disciplineVide), (std::vector<std::uint32_t>{vide, maths}));
}

// A new record's defaults fill every byte: whatever the memory held before, two new records
// are the same bytes (the record is copied whole into the table).
TEST_F(Matieres, ANewRecordHoldsNoStrayBytes) {
  // Raw aligned buffers let the test choose what the memory holds beforehand. A byte that
  // InitialiserArticle failed to set, padding included, would stay 0 in one buffer and 0xA5 in the
  // other, and memcmp would see it.
  alignas(TypeMatiere) unsigned char propre[sizeof(TypeMatiere)], sale[sizeof(TypeMatiere)];
  std::memset(propre, 0, sizeof propre);
  std::memset(sale, 0xA5, sizeof sale);
  TMatiere::InitialiserArticle(base, *reinterpret_cast<TypeMatiere*>(propre));
  TMatiere::InitialiserArticle(base, *reinterpret_cast<TypeMatiere*>(sale));
  EXPECT_EQ(std::memcmp(propre, sale, sizeof propre), 0);
}

// The label and code pair is unique, case ignored; the code alone is not.
TEST_F(Matieres, ASecondSubjectWithTheSameLabelAndCodeIsRefused) {
  const std::uint32_t maths = Creer("MATHS", "Mathématiques");
  ASSERT_NE(maths, 0u);
  TResultatParCode* r = nullptr;
  // The second pair differs from the first only in case, including the accented letter, so the
  // comparison must fold É to é and not just the plain letters.
  for (const auto& [code, libelle] : std::vector<std::pair<std::string, std::string>>{
           {"MATHS", "Mathématiques"}, {"maths", "MATHÉMATIQUES"}}) {
    EXPECT_EQ(Creer(code, libelle, &r), 0u) << code;
    // The third code is the number of the subject that already holds the pair, not of the one
    // refused, which has no number.
    EXPECT_EQ(Codes(r), (TTroisCodes{ModuleMatiere, 37, maths})) << code;
  }
  const std::uint32_t autre = Creer("MATHS", "Mathématiques expertes", &r);
  EXPECT_NE(autre, 0u) << Codes(r);
  // Three records: the empty subject, the first MATHS and the one with another label. The two
  // refused creations left nothing behind.
  EXPECT_EQ(TMatiere::NombreArticles(base), 3u);
  // Renaming into the pair of another is refused the same way, in both changes.
  ASSERT_TRUE(Table()->AllerA(autre));
  // The change takes no subject number and acts on the current record, hence the AllerA before it.
  // The current subject already has the code MATHS, so changing its label alone is enough to
  // collide with the first.
  EXPECT_FALSE(ModifierLibelleMatiere(Table(), "mathématiques", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleMatiere, 37, maths}));
  // The position is set again before each change, so the test does not depend on where a refused
  // change leaves the cursor.
  ASSERT_TRUE(Table()->AllerA(autre));
  EXPECT_FALSE(ModifierCodeEtLibelleMatiere(Table(), "Maths", "Mathématiques", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleMatiere, 37, maths}));
  ASSERT_TRUE(Table()->AllerA(autre));
  EXPECT_TRUE(ModifierCodeEtLibelleMatiere(Table(), "MEXP", "Maths expertes", &r)) << Codes(r);
  EXPECT_EQ(TMatiere::GetCode(base, autre), "MEXP");
  EXPECT_EQ(TMatiere::LibelleDe(base, autre), "Maths expertes");
}

TEST_F(Matieres, TheEmptySubjectIsNeverChangedAndGoesOnlyWhenForced) {
  const std::uint32_t vide = TMatiere::NumeroVide(base);
  const std::uint32_t maths = Creer("MATHS", "Mathématiques");
  TResultatParCode* r = nullptr;
  // The changes and the deletion below act on the current record, so the cursor must be on the
  // empty subject first.
  ASSERT_TRUE(TMatiere::ChercherVide(base));
  EXPECT_TRUE(TMatiere::EstVideCourante(base));
  EXPECT_FALSE(ModifierCodeMatiere(Table(), "X", &r));
  // Code 8 refuses a change to the empty subject and code 38 its deletion. The third value is the
  // number of the empty subject itself.
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleMatiere, 8, vide}));
  EXPECT_FALSE(ModifierLibelleMatiere(Table(), "Rien", &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 8u);
  EXPECT_FALSE(ModifierCodeEtLibelleMatiere(Table(), "X", "Rien", &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 8u);
  EXPECT_FALSE(SupprimerMatiere(Table(), false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleMatiere, 38, vide}));
  // Read again from the table, to show that the refused changes did not alter the stored record.
  EXPECT_TRUE(TMatiere::EstVide(Lue(vide)));

  // Every other subject goes, the empty one stays; then it goes when forced.
  TPossede<TOrdreDBReseauModal> toutes(CreerOrdreGenre(GenreMatiere, "TOrdreSupprimerToutesLesMatieres", Table(), 0));
  TResultat* tout = toutes->Executer();
  bool refusVide = false;
  // The refusal is one sub-result among those of the whole order, so all of them are searched.
  // Refusing the empty subject does not stop the order from deleting the others, as the next
  // checks show.
  for (const TTroisCodes& c : SousCodes(tout)) refusVide = refusVide || c == TTroisCodes{ModuleMatiere, 38, vide};
  EXPECT_TRUE(refusVide) << Codes(tout);
  EXPECT_FALSE(TMatiere::Existe(base, maths));
  EXPECT_EQ(TMatiere::NombreArticles(base), 1u);
  ASSERT_TRUE(TMatiere::ChercherVide(base));
  EXPECT_TRUE(SupprimerMatiere(Table(), true, &r)) << Codes(r);
  // NumeroVide answers 0 when the base has no empty subject, which is why 0 serves as "none"
  // throughout these tests.
  EXPECT_EQ(TMatiere::NumeroVide(base), 0u);
  // The default order makes it again, once.
  for (int fois = 0; fois < 2; ++fois) {
    TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(GenreMatiere, "TOrdreCreerMatieresParDefaut", Table(), 0));
    EXPECT_EQ(Codes(defaut->Executer()), (TTroisCodes{}));
  }
  // The first run creates the missing record. The second finds it and adds nothing, so the count
  // stays at 1, and both runs succeed.
  EXPECT_EQ(TMatiere::NombreArticles(base), 1u);
  EXPECT_NE(TMatiere::NumeroVide(base), 0u);
}

TEST_F(Matieres, TheKindGivesEveryAbstractSubjectOrder) {
  EXPECT_EQ(DefautOrdresAbstraits(GenreMatiere, OrdresAbstraitsMatieres()), "");
}

TEST_F(Matieres, LookupsByLabelAndCode) {
  // One label is the beginning of the other, so a search that compared only the first characters
  // could stop on the wrong subject.
  const std::uint32_t histoire = Creer("HIST", "Histoire");
  const std::uint32_t geo = Creer("HG", "Histoire-géographie");
  ASSERT_NE(geo, 0u);
  // A label that is only the start of another finds nothing; the exact one does.
  ASSERT_TRUE(TMatiere::ChercherVide(base));
  EXPECT_FALSE(TMatiere::ChercherLibelle(base, "Histoire-g"));
  EXPECT_TRUE(TMatiere::EstVideCourante(base));  // position kept
  EXPECT_TRUE(TMatiere::ChercherLibelle(base, "Histoire"));
  EXPECT_EQ(TypeQo::ArticleCourant(Table()->Curseur()), histoire);
  // The code search ignores case. It also moves the cursor to the second subject, so the search by
  // ident that follows has to move it back to Histoire.
  EXPECT_TRUE(TMatiere::ChercherCode(base, "hg"));
  EXPECT_EQ(TMatiere::CodeCourant(base), "HG");
  EXPECT_TRUE(TMatiere::ChercherIdent(base, TMatiere::GetIdent(base, histoire)));
  EXPECT_EQ(TMatiere::GetLibelleCourant(base), "Histoire");
  EXPECT_EQ(TMatiere::EffectifParGroupeCourantTexte(base), "-");
  // Label order: the empty subject, then Histoire, then Histoire-géographie.
  EXPECT_EQ(TMatiere::RangLibelle(base, histoire), 2u);
  // Ranks start at 1, with the empty subject first, and 0 means that the subject does not exist.
  EXPECT_EQ(TMatiere::RangLibelle(base, geo), 3u);
  EXPECT_EQ(TMatiere::RangLibelle(base, 999), 0u);
}

// A base file before 11.00 holds 84-byte subjects naming a GEP subject: read again, each
// that names one asks for its relation; from 11.00 to 14.00 the 68-byte layout keeps the
// headcount.
TEST_F(Matieres, OlderLayoutsOfTheBaseFile) {
  // The version decides which reader the table uses. The size serves below to tell the two layouts
  // apart: only the 84-byte one is expected to ask for a GEP link.
  for (const auto& [majeur, mineur, lecteur, taille] : std::vector<std::tuple<int, int, std::string, std::uint32_t>>{
           {10, 5, "TNetMatiereAvant1100", 84}, {13, 0, "TNetMatiereAvant1400", 68}}) {
    // Both passes share the recorder. Without this, the link of the 10.5 pass would still be there
    // when the 13.0 pass expects none.
    gep.Liens.clear();
    Liberer(base);
    base = brevanor::Creer<MatieresBaseVersion>(&contexte, Chemin(), majeur, mineur);
    // The header is set before the tables are declared, and the reader's name is then checked, so
    // the rest of the pass surely exercises the intended layout.
    base->DefinirEntete(base->EnteteCourante());
    base->DeclarerTablesDe(RegistreGenresTables());
    ASSERT_EQ(Table()->NomLecteur(), lecteur);
    // The base of SetUp has been freed with its records, so this base needs a discipline of its
    // own for the subject to name.
    const std::uint32_t discipline = AjouterNombre(GenreDisciplineEssai, 0);
    TypeMatiere m;
    TMatiere::InitialiserArticle(base, m);
    m.Discipline = discipline;
    EcrireTexteCourt(&m.Code, 6, "ALL");
    EcrireTexteCourt(&m.Libelle, 30, "Allemand");
    m.EffectifParGroupe = 24;
    m.EstPonderee = 1;
    m.MatiereGEPAncienne = 31;
    // Six characters use up the whole length given, and the link is expected to carry all six
    // back.
    EcrireTexteCourt(&m.CodeMatiereGEPAncienne, 6, "030201");
    EcrireTexteCourt(&m.MatriculeMatiereGEPAncienne, 6, "ALL1");
    ASSERT_NE(Ajouter(GenreMatiere, &m), 0u);
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    // Freeing the base and opening another on the same path makes the values checked below come
    // from the file and not from memory.
    Liberer(base);
    base = brevanor::Creer<MatieresBaseVersion>(&contexte, Chemin(), majeur, mineur);
    base->DefinirEntete(base->EnteteCourante());
    base->DeclarerTablesDe(RegistreGenresTables());
    TResultat* r = base->LireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
    // Found by its label and code, so the test does not assume that a record keeps its number when
    // the file is read.
    const std::uint32_t lu = TMatiere::NumeroDeLibelleEtCode(base, "Allemand", "ALL");
    ASSERT_NE(lu, 0u) << lecteur;
    const TypeMatiere l = Lue(lu);
    EXPECT_EQ(l.EffectifParGroupe, 24u) << lecteur;
    EXPECT_EQ(l.EstPonderee, 1) << lecteur;
    EXPECT_EQ(l.Discipline, discipline) << lecteur;
    if (taille == 84) {
      ASSERT_EQ(gep.Liens.size(), 1u);
      // The link must name the subject by its number after reading, with the three stored GEP
      // values beside it: 31, "030201" and "ALL1".
      EXPECT_EQ(gep.Liens[0], std::make_tuple(lu, 31u, std::string("030201"), std::string("ALL1")));
    } else {
      // The same GEP values were set before writing, yet reading the 13.0 file asks for no link.
      EXPECT_TRUE(gep.Liens.empty()) << lecteur;
    }
  }
}

TEST_F(Matieres, AModelWhoseDisciplineIsUnknownIsRefused) {
  TypeMatiere modele;
  TMatiere::InitialiserArticle(base, modele);
  EcrireTexteCourt(&modele.Libelle, 30, "Latin");
  std::vector<std::uint8_t> reseau(TailleReseauMatiere);
  // A valid record is converted first and a single byte is then altered, so the discipline is the
  // only reason left for the conversion back to fail.
  ASSERT_TRUE(ConvertirVersReseau(GenreMatiere, base, &modele, reseau.data()));
  reseau[52] = 0x77;  // an ident no discipline has
  TypeMatiere lu;
  std::string echec;
  EXPECT_FALSE(ConvertirVersMemoire(GenreMatiere, base, reseau.data(), &lu, &echec));
  EXPECT_EQ(echec, "Discipline inexistante");
}

TEST_F(Matieres, ABrokenDisciplineIsCorrectedToTheEmptyOne) {
  const std::uint32_t maths = Creer("MATHS", "Mathématiques");
  TypeMatiere m = Lue(maths);
  m.Discipline = 4242;
  // Written straight through the cursor, with a number that no discipline has, to put into the
  // table the broken link that the check must find.
  ASSERT_TRUE(TypeQo::Modifier(Table()->Curseur(), maths, &m));
  // Both options are needed: the message is read from the returned error, and the correction is
  // what the last expectation looks for.
  auto options = CreerPossede<TOptionsVerification>(
      OV_Globale, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection), false);
  TErreur* e = Table()->Verifier(options.get());
  ASSERT_NE(e, nullptr);
  EXPECT_NE(e->Message().find("NumeroDiscipline incorrect pour le Matiere "), std::string::npos) << e->Message();
  Liberer(e);
  // The discipline is replaced by the empty one given to the services in SetUp. The subject itself
  // is kept.
  EXPECT_EQ(Lue(maths).Discipline, disciplineVide);
}

// A merged subject whose discipline has a correspondent comes in: found again by its label
// and code, else created, marked extracted, on the correspondent discipline; one whose
// discipline has none stays out. The correspondences follow the subjects.
TEST_F(Matieres, AMergeFindsSubjectsAgainOrCreatesThemExtracted) {
  const std::uint32_t histoire = Creer("HIST", "Histoire");
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeDiscipline d = DisciplineEssai();
  const std::uint32_t dSource = AjouterDans(autre, GenreDisciplineEssai, &d);
  EcrireTexteCourt(&d.Nom, LongueurNomDiscipline, "d1");
  const std::uint32_t dSansCorrespondant = AjouterDans(autre, GenreDisciplineEssai, &d);
  const auto source = [&](std::string_view code, std::string_view libelle, std::uint32_t discipline) {
    TypeMatiere m;
    // There is no base to take defaults from here, so the discipline is set by hand just below.
    // The colour differs from the usual default, which lets the test see that it is copied from
    // the source.
    TMatiere::InitialiserArticle(nullptr, m);
    EcrireTexteCourt(&m.Code, 6, code);
    EcrireTexteCourt(&m.Libelle, 30, libelle);
    m.Discipline = discipline;
    m.CouleurMatiere = 0x00FF00;
    return AjouterDans(autre, GenreMatiere, &m);
  };
  // It matches the destination's Histoire only when case is ignored, so the merge must find that
  // subject again instead of adding a second one.
  const std::uint32_t sHistoire = source("hist", "HISTOIRE", dSource);
  const std::uint32_t sPhysique = source("PC", "Physique", dSource);
  const std::uint32_t sOrpheline = source("ORP", "Orpheline", dSansCorrespondant);

  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  TNetGenre* disciplinesSource = TableDuGenre(autre, GenreDisciplineEssai.Nom);
  parametres->Correspondances.CreerCorrespondancesFusion();
  // Only the first source discipline gets a correspondent, and it must be recorded before the
  // merge, which decides from it which subjects come in.
  ASSERT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(disciplinesSource, dSource, disciplineVide));
  const std::uint32_t avant = TMatiere::NombreArticles(base);
  (void)TCustomNetTable::Fusionner(Table(), TMatiere::Table(autre), parametres.get());
  TResultat* r = nullptr;
  parametres->TransfererResultat(r);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);

  // Of the three subjects put in the source, only Physique adds a record: Histoire is found again
  // and Orpheline stays out.
  EXPECT_EQ(TMatiere::NombreArticles(base), avant + 1);
  const std::uint32_t physique = TMatiere::NumeroDeLibelleEtCode(base, "Physique", "PC");
  ASSERT_NE(physique, 0u);
  const TypeMatiere p = Lue(physique);
  EXPECT_EQ(p.EstExtraite, 1);
  EXPECT_EQ(p.Discipline, disciplineVide);
  EXPECT_EQ(p.CouleurMatiere, 0x00FF00u);
  // The extracted mark is for subjects created by the merge. One that was already there keeps its
  // 0.
  EXPECT_EQ(Lue(histoire).EstExtraite, 0);
  EXPECT_EQ(TMatiere::NumeroDeLibelleEtCode(base, "Orpheline", "ORP"), 0u);
  TNetGenre* matieresSource = TMatiere::Table(autre);
  for (auto [ancien, attendu] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
           {sHistoire, histoire}, {sPhysique, physique}}) {
    // The translation replaces the number in place, so it works on a copy: the source number goes
    // in and the destination number comes out.
    std::uint32_t n = ancien;
    EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(n, matieresSource));
    EXPECT_EQ(n, attendu);
  }
  std::uint32_t n = sOrpheline;
  EXPECT_FALSE(parametres->Correspondances.TraduireNumeroFusion(n, matieresSource));
  // The source table used for the translations belongs to this base, so it is freed only after the
  // last of them.
  Liberer(autre);
}

// Where no other answer stands, the subjects give the timetable orders their "no subject".
TEST_F(Matieres, TheSubjectsAnswerTheOrdersNoSubjectWhereNothingElseDoes) {
  // The answer is cleared before the base is opened again, so whatever stands there afterwards was
  // put in place by the reopening.
  ServicesEmploiDuTemps(contexte, 0).References = nullptr;
  Rouvrir();
  IReferencesEmploiDuTemps* r = ServicesEmploiDuTemps(contexte, 0).References;
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->MatiereVide(), 0u);
  EXPECT_EQ(r->MatiereVide(), TMatiere::NumeroVide(base));
  // The subjects know nothing of alternations, so their answer for that one is 0, meaning none.
  EXPECT_EQ(r->AlternanceVide(), 0u);
}

}  // namespace brevanor::test
