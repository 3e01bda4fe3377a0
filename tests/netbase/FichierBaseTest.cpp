// The base file: its bytes, reading back, refusal of corrupt input, the journal.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "containers/ArraysValeurs.h"
#include "netbase/FichierReseau.h"
#include "netbase/FormatBase.h"
#include "netbase/OutilsBase.h"
#include "platform/Flux.h"

namespace brevanor::test {

namespace {

// Gives a string as the file stores it, a 32-bit length and then the bytes: "ESSAI" becomes 5, 0,
// 0, 0 and its five letters, 9 bytes in all.
std::vector<std::uint8_t> Chaine(std::string_view s) {
  std::vector<std::uint8_t> o(4 + s.size());
  EcrireU32(o, 0, static_cast<std::uint32_t>(s.size()));
  std::memcpy(o.data() + 4, s.data(), s.size());
  return o;
}

// Position of the first occurrence of the bytes.
std::size_t Chercher(const std::vector<std::uint8_t>& o, const std::vector<std::uint8_t>& motif, std::size_t depuis = 0) {
  // The start must not lie past the end of the bytes, as the iterator arithmetic does not check
  // it. A pattern not found gives npos, which callers must test before using it as an offset.
  auto it = std::search(o.begin() + static_cast<std::ptrdiff_t>(depuis), o.end(), motif.begin(), motif.end());
  return it == o.end() ? std::string::npos : static_cast<std::size_t>(it - o.begin());
}

}  // namespace

using FichierBase = BaseEssai;

TEST_F(FichierBase, WrittenBaseHasItsLayoutAndReadsBackEqual) {
  table->Ajouter(10, "un");
  table->Ajouter(20, "deux");
  table->Ajouter(30, "trois");
  ASSERT_EQ(base->Enregistrer(), nullptr);
  const auto o = LireOctets(Chemin());
  // The 276 bytes of the header are followed by the 13 of an empty PARAM block: length (4), name
  // (5) and a size of 0 (4).
  ASSERT_GE(o.size(), 276u + 13u);
  EXPECT_EQ(std::vector<std::uint8_t>(o.begin(), o.begin() + 8), (std::vector<std::uint8_t>{0x0B, 0x0D, 1, 0, 3, 'Z', 'O', 'K'}));
  EXPECT_TRUE(std::all_of(o.begin() + 8, o.begin() + 260, [](std::uint8_t b) { return b == 0; }));
  const std::vector<std::uint8_t> param{5, 0, 0, 0, 'P', 'A', 'R', 'A', 'M', 0, 0, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(o.begin() + 276, o.begin() + 289), param);
  // DATA, name, class name, size counting only the bytes after it: 8 + 3 x 16.
  std::size_t p = 289;
  // Walks over the three strings that open the block: 289 + 8 + 9 + 15 puts the size field at 321.
  // Each is asserted, since the offsets after it depend on it.
  for (std::string_view s : {"DATA", "ESSAI", "TNetQoEssai"}) {
    const auto c = Chaine(s);
    ASSERT_EQ(std::vector<std::uint8_t>(o.begin() + static_cast<std::ptrdiff_t>(p), o.begin() + static_cast<std::ptrdiff_t>(p + c.size())), c);
    p += c.size();
  }
  EXPECT_EQ(LireU32(o, p), 8u + 3 * TailleReseauEssai);
  EXPECT_EQ(LireU32(o, p + 4), 3u);  // highest ident
  EXPECT_EQ(LireU32(o, p + 8), 3u);  // count
  // Nothing follows the records: 321 + 4 + 8 + 48 makes a file of 381 bytes.
  EXPECT_EQ(o.size(), p + 4 + 8 + 3 * TailleReseauEssai);

  // From here base and table are new and empty, so what is found in them came from the file.
  NouvelleBase();
  TResultat* avertissements = base->Lire();
  EXPECT_EQ(avertissements, nullptr) << TexteComplet(avertissements);
  EXPECT_EQ(table->Idents(), (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(table->ValeurDIdent(2), 20);
  EXPECT_EQ(table->GetIdentMax(), 3u);
  EXPECT_EQ(TVersionLogiciel::EnTexte(base->EnteteCourante(), true, 4, ""),
            TVersionLogiciel::EnTexte(VersionProgrammeBase(), true, 4, ""));
  // Each record knows where its wire form stands in the file.
  std::uint32_t position = 0, ident = 0;
  ASSERT_TRUE(table->PositionDIdent(3, position));
  // The records start 12 bytes after the size field, past that field, the highest ident and the
  // count. The third is two records further: 321 + 12 + 32 = 365.
  EXPECT_EQ(position, p + 12 + 2 * TailleReseauEssai);
  // The lookup works the other way too, from a position back to its ident.
  ASSERT_TRUE(table->IdentDePosition(position, ident));
  EXPECT_EQ(ident, 3u);
  EXPECT_EQ(base->Controle()->Verifier(), nullptr);
}

TEST_F(FichierBase, HeaderOfExactlyTheHeaderSizeIsAnEmptyBaseOneByteLessFails) {
  TNetFichier* fichier = base->FichierDeBase(".arch", nullptr);  // a file without settings
  // Two bytes set at the start are enough for the header to be accepted; no PARAM block has to
  // follow it.
  std::vector<std::uint8_t> entete(276, 0);
  entete[0] = 0x0B;
  entete[1] = 0x0D;
  platform::TFluxMemoire plein(entete);
  EXPECT_EQ(fichier->Lire(&plein), nullptr);
  platform::TFluxMemoire vide;
  EXPECT_EQ(fichier->Lire(&vide), nullptr);  // an empty reader reads nothing
  entete.pop_back();
  platform::TFluxMemoire court(entete);
  try {
    (void)fichier->Lire(&court);
    FAIL();
  } catch (const EExceptionLectureFichier& e) {
    // The text names the failing step and the file's path, so both are part of what callers can
    // rely on.
    EXPECT_NE(TexteComplet(e.GetResultat()).find("LireEnteteFichier " + fichier->GetChemin() + " : Erreur chargement"),
              std::string::npos);
  }
}

TEST_F(FichierBase, DataOfAnUndeclaredTableIsSkippedWithAWarning) {
  // A second table attached to the base that is saved, so that the file holds a block the next
  // base does not declare.
  auto* autre = Creer<TNetQoEssai>(base, "ANCIENNE");
  autre->Ajouter(5);
  table->Ajouter(7);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  NouvelleBase();  // declares ESSAI only
  TResultat* r = base->Lire();
  EXPECT_NE(TexteComplet(r).find("La netdonnee ANCIENNE est écrite dans le fichier mais n'est plus connue (peut-être normal)"),
            std::string::npos);
  // The unknown block costs only a warning; the declared table still gets its record.
  EXPECT_EQ(table->ValeurDIdent(1), 7);
}

TEST_F(FichierBase, FreePlacesAndIdentZeroInTheRecords) {
  for (std::uint32_t v : {1, 2, 3}) table->Ajouter(v);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  auto o = LireOctets(Chemin());
  // The records end the file, so their start is found from the end. The highest ident stands 8
  // bytes before it and the count 4 bytes before it.
  const std::size_t debut = o.size() - 3 * TailleReseauEssai;
  EcrireU32(o, debut - 8, 1);  // highest ident
  // The second record is filled with 0xFF, which the reader takes for a free place and not for a
  // record.
  std::fill(o.begin() + static_cast<std::ptrdiff_t>(debut + TailleReseauEssai),
            o.begin() + static_cast<std::ptrdiff_t>(debut + 2 * TailleReseauEssai), 0xFF);
  EcrireU32(o, debut + 2 * TailleReseauEssai, 0);  // ident 0
  EcrireOctets(Chemin(), o);
  NouvelleBase();
  const std::string t = TexteComplet(base->Lire());
  EXPECT_NE(t.find("LireArticle ESSAI : Ident = 0"), std::string::npos) << t;
  // Of three records one is left: the second is a free place and the third, with ident 0, is
  // dropped with a warning.
  EXPECT_EQ(table->Idents(), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(table->GetIdentMax(), 1u);
  ASSERT_EQ(table->GetPlacesLibres().Nombre(), 1u);
  // The list of free places is counted from 1 and holds positions in the file, here that of the
  // second record. The record with ident 0 adds no place.
  EXPECT_EQ(table->GetPlacesLibres().Element(1), debut + TailleReseauEssai);
}

// Sizes read from the file are bounded by the bytes there: each corruption is refused
// with its text and nothing is allocated from it.
TEST_F(FichierBase, CorruptSizesAreRefused) {
  table->Ajouter(1);
  table->Ajouter(2);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  const auto sain = LireOctets(Chemin());
  // Offset of the block's size field, just after the class name. The highest ident is at taille +
  // 4 and the count at taille + 8.
  const std::size_t taille = Chercher(sain, Chaine("TNetQoEssai")) + Chaine("TNetQoEssai").size();
  struct Cas {
    const char* nom;
    std::function<void(std::vector<std::uint8_t>&)> corrompre;
    const char* attendu;
  };
  // Offset 285 is the size field of the PARAM block: 276 + 4 + 5. The count 0x10000000 times 16
  // bytes makes 2^32, one more than 32 bits can hold, and must be refused as a mismatch like any
  // other.
  const std::vector<Cas> cas{
      {"param size", [](auto& o) { EcrireU32(o, 285, 4); }, "LireEnteteFichier"},
      {"param size past the end", [](auto& o) { EcrireU32(o, 285, 0x7FFFFFFF); }, "LireEnteteFichier"},
      {"data size past the end", [&](auto& o) { EcrireU32(o, taille, 0xFFFFFFF0); }, "Différence de taille écrite et lue de la netdonnee ESSAI"},
      {"count disagrees with size", [&](auto& o) { EcrireU32(o, taille + 8, 0x10000000); }, "Différence de taille écrite et lue de la netdonnee ESSAI"},
      {"name length", [&](auto& o) { EcrireU32(o, Chercher(o, Chaine("ESSAI")), 0x7FFFFFF0); }, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case damages its own copy, so that no corruption carries over to the next.
    auto o = sain;
    c.corrompre(o);
    EcrireOctets(Chemin(), o);
    NouvelleBase();
    try {
      (void)base->Lire();
      // ADD_FAILURE notes the missing exception and lets the remaining cases run, where FAIL would
      // leave the test.
      ADD_FAILURE() << "read";
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_NE(TexteComplet(e.GetResultat()).find(c.attendu), std::string::npos) << TexteComplet(e.GetResultat());
    }
    // A refused load leaves no record behind in the table.
    EXPECT_EQ(table->NombreArticles(), 0u);
  }
}

TEST_F(FichierBase, AutomaticIdentsFollowTheHighest) {
  // The next ident is one above the highest, so setting that to 10 makes the first automatic one
  // 11.
  table->SetIdentMax(10);
  for (std::uint32_t attendu : {11u, 12u, 13u}) {
    const std::uint32_t n = table->Ajouter(0);
    std::uint32_t ident = 0;
    // Ajouter returns the record's number, not its ident; the ident has to be looked up from it.
    ASSERT_TRUE(table->IdentDeNumero(n, ident));
    EXPECT_EQ(ident, attendu);
  }
  EXPECT_TRUE(base->GetModifiee());
}

TEST_F(FichierBase, NumbersOfIdentsKeepTheFoundOnes) {
  const std::uint32_t n1 = table->Ajouter(1), n2 = table->Ajouter(2);
  auto idents = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t i : {2u, 99u, 1u}) idents->Ajouter(i);
  TArrayOfNumero* numeros = nullptr;
  // False tells that an ident was not found (99), yet the array is still filled with the others in
  // the order asked: n2, then n1.
  EXPECT_FALSE(table->NumerosDIdents(*idents, numeros));
  // The call creates the array and the caller owns it; the guard frees it at the end of the test.
  TPossede<TArrayOfNumero> garde(numeros);
  ASSERT_EQ(numeros->NombreElements(), 2);
  EXPECT_EQ(numeros->ElementDeRang(0), n2);
  EXPECT_EQ(numeros->ElementDeRang(1), n1);
  // The current record is left as it was.
  ASSERT_TRUE(TypeQo::AllerA(table->Curseur(), n1));
  std::uint32_t ident = 0;
  EXPECT_TRUE(table->IdentDeNumero(n2, ident));
  EXPECT_EQ(TypeQo::ArticleCourant(table->Curseur()), n1);
}

// With immediate writing, each change is appended to the file as a command; reading
// replays them after the data, in file order, each failure a warning.
TEST_F(FichierBase, JournalIsReplayedInOrderAndFailuresAreWarnings) {
  for (std::uint32_t v : {1, 2, 3}) table->Ajouter(v);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  // Switched on after the save: records 1 to 3 are in the data block, and the changes from here on
  // are appended as commands.
  base->Controle()->SetEcritureImmediate(true);
  const std::uint32_t n4 = table->Ajouter(40);  // creation of ident 4
  TArticleEssai a;
  TypeQo::LireArticle(table->Curseur(), n4, &a);
  a.Valeur = 41;
  ASSERT_EQ(table->Modifier(n4, &a), nullptr);
  // A change of a record that the replay will not find.
  ASSERT_TRUE(TypeQo::AllerA(table->Curseur(), n4));
  // The ident is altered in the cursor's record alone, and the command built from that record is
  // written straight to the file. The journal thus asks for a change of ident 77, which no table
  // holds.
  static_cast<TArticleEssai*>(table->Curseur())->Ident = 77;
  auto perdue = CreerPossede<TCommandeModificationArticle>(table, MA_Modification);
  ASSERT_EQ(table->GetFichier()->EcrireCommande(perdue.get()), nullptr);
  TypeQo::Relire(table->Curseur());
  std::uint32_t n1 = 0;
  ASSERT_TRUE(table->NumeroDIdent(1, n1));
  // The fourth command. The journal now reads: create 4, change 4, change 77, delete 1.
  ASSERT_EQ(table->Detruire(n1), nullptr);
  EXPECT_EQ(base->Controle()->GetDernierResultat(), "");

  const auto journal = LireOctets(Chemin());
  NouvelleBase();
  TResultat* avertissements = base->Lire();
  const std::string t = TexteComplet(avertissements);
  EXPECT_NE(t.find("77"), std::string::npos) << t;
  EXPECT_EQ(table->ValeurDIdent(4), 41);
  // ValeurDIdent gives -1 for an ident that is absent. The deletion came after the failed change
  // of 77, so that failure did not stop the replay; 2, 3 and 4 remain.
  EXPECT_EQ(table->ValeurDIdent(1), -1);
  EXPECT_EQ(table->Idents().size(), 3u);

  // The last record cut by the end of the file: dropped with a warning, the others applied.
  auto coupe = journal;
  // Three bytes less cut into the deletion, the last command, so ident 1 keeps its value while the
  // commands before it still apply.
  coupe.resize(coupe.size() - 3);
  EcrireOctets(Chemin(), coupe);
  NouvelleBase();
  const std::string t2 = TexteComplet(base->Lire());
  EXPECT_NE(t2.find("incomplète"), std::string::npos) << t2;
  EXPECT_EQ(table->ValeurDIdent(4), 41);
  EXPECT_EQ(table->ValeurDIdent(1), 1);

  // A command of another class is refused by the reader: the replay stops there.
  auto autre = journal;
  const std::size_t c = Chercher(autre, Chaine("TCommandeModificationArticle"));
  ASSERT_NE(c, std::string::npos);
  // The 4 skips the length, so only the first letter of the class name changes and the sizes stay
  // right. This is the first command, hence ident 4 is never created.
  autre[c + 4] = 'X';
  EcrireOctets(Chemin(), autre);
  NouvelleBase();
  const std::string t3 = TexteComplet(base->Lire());
  EXPECT_NE(t3.find("Erreur de lecture"), std::string::npos) << t3;
  EXPECT_EQ(table->ValeurDIdent(4), -1);
}

// A record that cannot be read ends the replay: the records before it are applied, the
// load says how many were left and why, and the base opens read-only so that neither a save
// nor an append changes the file.
TEST_F(FichierBase, JournalReplayedInPartOpensReadOnlyAndChangesNothing) {
  // The base is saved empty, so the three records added next exist in the journal alone.
  ASSERT_EQ(base->Enregistrer(), nullptr);
  base->Controle()->SetEcritureImmediate(true);
  for (std::uint32_t v : {10, 20, 30}) table->Ajouter(v);  // idents 1, 2, 3, one record each
  const auto journal = LireOctets(Chemin());
  std::vector<std::size_t> commandes;
  // Collects the offset of each command by its "CMD" mark; searching on from p + 1 keeps the same
  // mark from being found again.
  for (std::size_t p = Chercher(journal, Chaine("CMD")); p != std::string::npos; p = Chercher(journal, Chaine("CMD"), p + 1))
    commandes.push_back(p);
  ASSERT_EQ(commandes.size(), 3u);
  struct Cas {
    const char* nom;
    std::function<void(std::vector<std::uint8_t>&)> abimer;
    std::vector<std::uint32_t> idents;
    int restantes;
  };
  // A command left out counts together with those after it: with the second damaged, ident 1 is
  // applied and 2 are left. Stray bytes after the journal count as one, although all three records
  // were applied.
  const std::vector<Cas> cas{
      {"middle record of another class",
       [&](auto& o) { o[Chercher(o, Chaine("TCommandeModificationArticle"), commandes[1]) + 4] = 'X'; }, {1}, 2},
      {"bytes that are no record after the journal", [](auto& o) { o.insert(o.end(), {'Z', 'Z', 'Z'}); }, {1, 2, 3}, 1},
      {"last record cut short", [](auto& o) { o.resize(o.size() - 3); }, {1, 2}, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto abime = journal;
    c.abimer(abime);
    EcrireOctets(Chemin(), abime);
    NouvelleBase();
    // Immediate writing is on before the load, so the creation below would be appended if the base
    // were not read-only.
    base->Controle()->SetEcritureImmediate(true);
    const std::string t = TexteComplet(base->Lire());
    EXPECT_NE(t.find(std::to_string(c.restantes) + " commande(s) du journal non rejouée(s)"), std::string::npos) << t;
    EXPECT_EQ(table->Idents(), c.idents);
    EXPECT_EQ(base->GetModeOuverture(), GOF_LectureSeule);
    // A save would rewrite the file without the commands that were not replayed, so it has to be
    // refused.
    EXPECT_NE(base->Enregistrer(), nullptr);
    TArticleEssai a;
    a.Valeur = 99;
    std::uint32_t numero = 0;
    (void)table->Creer(&a, numero);  // a change is never appended: the file stays as it was
    // Compared byte for byte with the damaged image: neither the load, the save nor the creation
    // touched it.
    EXPECT_EQ(LireOctets(Chemin()), abime);
  }
}

TEST_F(FichierBase, DeletionIsJournaledWithTheRecord) {
  table->Ajouter(55, "adieu");
  ASSERT_EQ(base->Enregistrer(), nullptr);
  const std::size_t avant = LireOctets(Chemin()).size();
  base->Controle()->SetEcritureImmediate(true);
  ASSERT_EQ(table->Detruire(1), nullptr);
  const auto o = LireOctets(Chemin());
  ASSERT_GT(o.size(), avant);
  // ... kind 2, ident 1, wire size, then the record's wire form with its value.
  const std::size_t p = o.size() - (12 + TailleReseauEssai);
  EXPECT_EQ(LireU32(o, p), 2u);
  EXPECT_EQ(LireU32(o, p + 4), 1u);
  EXPECT_EQ(LireU32(o, p + 8), TailleReseauEssai);
  EXPECT_EQ(LireU32(o, p + 16), 55u);
  // "CMD" with its length takes 7 bytes, so the size field is at avant + 7 and counts what comes
  // after avant + 11.
  EXPECT_EQ(LireU32(o, avant + 7), o.size() - avant - 11);  // "CMD", then the size of what follows
}

TEST_F(FichierBase, DatumThatFailsToSerialiseReplacesNothing) {
  table->Ajouter(1);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  const auto avant = LireOctets(Chemin());
  table->Ajouter(ValeurRefusee);
  TResultat* r = base->Enregistrer();
  const auto apres = LireOctets(Chemin());
  EXPECT_EQ(apres.size(), avant.size());
  EXPECT_NE(TexteComplet(r).find("TNetQo.SerialiserArticle : ESSAI : erreur de conversion"), std::string::npos);
  // A failed save leaves the earlier file as it was, to the byte.
  EXPECT_EQ(LireOctets(Chemin()), avant);
  // The base stays marked as modified, since its change has not reached the file.
  EXPECT_TRUE(base->GetModifiee());
}

TEST_F(FichierBase, VerificationComparesFileAndMemory) {
  table->Ajouter(1);
  table->Ajouter(2);
  ASSERT_EQ(base->Enregistrer(), nullptr);
  EXPECT_EQ(base->Controle()->Verifier(), nullptr);
  TArticleEssai a;
  TypeQo::LireArticle(table->Curseur(), 2, &a);
  a.Valeur = 9;
  // Changes the record in memory alone: the file still holds 2 where the table now has 9, and the
  // check must report it.
  ASSERT_TRUE(TypeQo::Modifier(table->Curseur(), 2, &a));
  EXPECT_NE(TexteComplet(base->Controle()->Verifier()).find("Articles différents"), std::string::npos);
}

TEST_F(FichierBase, ReadingAMissingOrUnknownFile) {
  try {
    (void)base->Lire();
    FAIL();
  } catch (const EExceptionFichierManquant& e) {
    EXPECT_EQ(TexteComplet(e.GetResultat()), "Le fichier " + Chemin() + " n'existe pas");
  }
  // A file that exists but does not begin like a base raises another exception than a missing one.
  EcrireOctets(Chemin(), {1, 2, 3, 4});
  EXPECT_THROW((void)base->Lire(), EExceptionFormatFichierInconnu);
  std::filesystem::remove(Chemin());
  // Copying a missing file returns an error that names both paths, where reading it throws.
  TErreur* e = base->Controle()->Copier("ailleurs.ZOK", true, false);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), "Impossible de copier le fichier " + Chemin() + " en ailleurs.ZOK");
}

TEST(FichierChemin, PathAndExtension) {
  auto f = CreerPossede<TNetFichier>(nullptr, ".ZOK");
  // With true the extension is taken over from the path, here .arch in place of .ZOK.
  f->AffecterChemin("/d/base.arch", true);
  EXPECT_EQ(f->GetExtension(), ".arch");
  EXPECT_EQ(f->GetChemin(), "/d/base.arch");
  // With false the file keeps its own extension and puts it in place of the path's: autre.tmp
  // becomes autre.arch.
  f->AffecterChemin("/d/autre.tmp", false);
  EXPECT_EQ(f->GetChemin(), "/d/autre.arch");
  // An empty path is ignored and the former one stays.
  f->AffecterChemin("", true);
  EXPECT_EQ(f->GetChemin(), "/d/autre.arch");
}

}  // namespace brevanor::test

namespace brevanor::test {

namespace {

// A datum whose header and body both fail to read.
class TDonneeEnEchec : public TCustomNetDonnee {
  BV_CLASSE(TDonneeEnEchec)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  // Neither override uses its formatter, which is why the test can pass a null one.
  TResultat* LireEnteteDonnee(TNetFormatter*) override { return Creer<TErreur>("entête"); }
  TResultat* LireDonnee(TNetFormatter*) override { return Creer<TErreur>("corps"); }
};
BV_DEFINIR_CLASSE(TDonneeEnEchec, TCustomNetDonnee)

}  // namespace

TEST_F(FichierBase, DatumAndCommandFailures) {
  auto* d = Creer<TDonneeEnEchec>(base, ".ZOK", "ECHEC");
  try {
    d->Deserialiser(nullptr);
    FAIL();
  } catch (const EExceptionDeserializationNetDonnee& e) {
    // The body is tried even after the header has failed: both texts follow the datum's name, in
    // that order.
    EXPECT_EQ(TexteComplet(e.GetResultat()),
              "Erreur de désérialisation NetDonnee ECHEC | entête | corps");
  }
  // A command built without a datum reports that when it is run, as a returned error.
  auto sansDonnee = CreerPossede<TCommandeModificationArticle>();
  EXPECT_EQ(TexteComplet(sansDonnee->TraiterLocalement()), "TCommandeModificationArticle.Traiter : FNetDonnee non trouvée");
}

TEST_F(FichierBase, CopyOfAnEmptySourceCreatesAnEmptyFile) {
  platform::TFluxMemoire vide;
  TPossede<TFichierReseau> source(TFichierReseau::CreerMemoire(&vide, false));
  TPossede<TFichierReseau> copie(TFichierReseau::CreerCopie(source.get(), Chemin(), GOF_LectureEcriture, true, true, false));
  EXPECT_TRUE(std::filesystem::exists(Chemin()));
  EXPECT_EQ(copie->GetFlux()->Taille(), 0);
  // Opening an absent file read-only with these flags throws.
  EXPECT_THROW(TFichierReseau::CreerFichier(Chemin() + ".absent", GOF_LectureSeule, false, false, false),
               platform::EErreurOuvertureFichier);
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST_F(FichierBase, PartialSendingWritesTheSelectedRecordsAlone) {
  for (std::uint32_t v : {10, 20, 30}) table->Ajouter(v);
  // Records go out in the order of the selection, and an ident without a record, 99, is passed
  // over: 3, then 1.
  for (std::uint32_t i : {3u, 99u, 1u}) table->GetSelection()->Ajouter(i);
  base->Controle()->DebuterEnvoiPartiel();
  platform::TFluxMemoire partiel;
  ASSERT_EQ(base->Controle()->Ecrire(&partiel), nullptr);
  base->Controle()->TerminerEnvoiPartiel();
  const auto& o = partiel.Octets();
  // The 289 bytes before the block, its three strings with their lengths, the size field, the
  // highest ident and count, and two records: 365 bytes.
  ASSERT_EQ(o.size(), 289 + 4 + 4 + 4 + 5 + 4 + 11 + 4 + 8 + 2 * TailleReseauEssai);
  // Start of the records, counted from the end; the count stands just before it.
  const std::size_t corps = o.size() - 2 * TailleReseauEssai;
  EXPECT_EQ(LireU32(o, corps - 4), 2u);               // count
  EXPECT_EQ(LireU32(o, corps), 3u);                   // ident 3 first
  EXPECT_EQ(LireU32(o, corps + TailleReseauEssai), 1u);
  platform::TFluxMemoire entier;
  // Once partial sending has ended the selection no longer limits the writing: all three records
  // go out, one record of 16 bytes more.
  ASSERT_EQ(base->Controle()->Ecrire(&entier), nullptr);
  EXPECT_EQ(entier.Taille(), static_cast<std::int64_t>(o.size() + TailleReseauEssai));
}

}  // namespace brevanor::test

namespace brevanor::test {

namespace {

// Both interfaces write to the one list, a path or a datum's name as it is and a stream as its
// size in text, so that a single comparison checks what came and in which order.
class TRecepteurEssai : public IRecepteurFichier, public IProgressionLecture {
 public:
  void RecevoirChemin(const std::string& chemin) override { Recus.push_back(chemin); }
  void RecevoirFlux(platform::TFlux* flux) override { Recus.push_back(std::to_string(flux->Taille())); }
  void DonneeLue(const std::string& nom) override { Recus.push_back(nom); }
  std::vector<std::string> Recus;
};

}  // namespace

// The file hands its path or its stream (opened for the time of it when it was closed) to a
// receiver, and tells a progress receiver each datum it reads.
TEST_F(FichierBase, PathStreamAndProgressHandedToReceivers) {
  TNetFichier* fichier = table->GetFichier();
  TRecepteurEssai recepteur;
  TPossede<TErreur> manque(fichier->TransmettreFlux(&recepteur));
  ASSERT_TRUE(manque);
  EXPECT_EQ(manque->Message(), "Le fichier " + Chemin() + " n'existe pas");
  // The path is handed over even though no file exists there yet; only the stream needs one.
  fichier->TransmettreChemin(&recepteur);
  EXPECT_EQ(recepteur.Recus, std::vector<std::string>{Chemin()});

  table->Ajouter(1);
  Creer<TNetQoEssai>(base, "SECONDE");
  ASSERT_EQ(base->Enregistrer(), nullptr);
  const auto taille = std::to_string(LireOctets(Chemin()).size());
  recepteur.Recus.clear();
  // Closed first, so that the transfer has to open the file itself; it must then leave it closed
  // again.
  base->Controle()->Fermer();
  ASSERT_EQ(fichier->TransmettreFlux(&recepteur), nullptr);
  EXPECT_EQ(fichier->GetFichierOuvert(), nullptr);
  ASSERT_EQ(fichier->Ouvrir(1, false), nullptr);
  ASSERT_EQ(fichier->TransmettreFlux(&recepteur), nullptr);
  // A file that was already open stays open after the transfer, as its opener still counts on it.
  EXPECT_NE(fichier->GetFichierOuvert(), nullptr);
  EXPECT_EQ(recepteur.Recus, (std::vector<std::string>{taille, taille}));

  recepteur.Recus.clear();
  // With a null stream the file reads from its own path. The receiver hears of the tables in the
  // order they were written, and not of the PARAM block.
  EXPECT_EQ(fichier->Lire(nullptr, &recepteur), nullptr);
  EXPECT_EQ(recepteur.Recus, (std::vector<std::string>{"ESSAI", "SECONDE"}));
}

}  // namespace brevanor::test
