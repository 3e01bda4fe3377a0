#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"

using namespace brevanor;

namespace {

#pragma pack(push, 1)
struct TArticleCles {
  std::uint8_t Octet;
  std::uint8_t OctetInverse;
  std::uint32_t Cardinal;
  std::uint32_t CardinalInverse;
  std::int32_t Signe;
  std::int32_t SigneInverse;
  std::uint8_t Texte[12];  // length, then the characters
  std::uint8_t Octets[3];
  std::uint8_t Reserve;  // the record size kept even
};
#pragma pack(pop)

struct TColonne {
  std::uint32_t Decalage;
  std::uint32_t Longueur;
  TRoutineComparaison Comparer;
};

const TColonne cOctet{offsetof(TArticleCles, Octet), 1, &ComparerOctet};
const TColonne cOctetInverse{offsetof(TArticleCles, OctetInverse), 1, &ComparerOctetDecroissant};
const TColonne cCardinal{offsetof(TArticleCles, Cardinal), 4, &ComparerCardinal};
const TColonne cCardinalInverse{offsetof(TArticleCles, CardinalInverse), 4, &ComparerCardinalDecroissant};
const TColonne cSigne{offsetof(TArticleCles, Signe), 4, &ComparerEntierSigne};
const TColonne cSigneInverse{offsetof(TArticleCles, SigneInverse), 4, &ComparerEntierSigneDecroissant};
const TColonne cTexte{offsetof(TArticleCles, Texte), 12, &ComparerTexteCourt};
const TColonne cOctets{offsetof(TArticleCles, Octets), 3, &ComparerOctets};

// Indexes 1 to 12; the first is unique over every column. Integer columns are compared in line,
// one alone by a search of its own; the others by their routines.
const std::vector<std::vector<TColonne>> indexCles{
    {cOctet, cOctetInverse, cCardinal, cCardinalInverse, cSigne, cSigneInverse, cTexte, cOctets},
    {cTexte, cOctet},
    {cSigne, cOctetInverse},
    {cCardinalInverse, cTexte},
    {cOctets, cCardinal, cSigne},
    {cOctetInverse, cTexte, cCardinalInverse, cOctet},
    {cSigneInverse, cOctet, cCardinal},
    {cOctet},
    {cOctetInverse},
    {cCardinalInverse},
    {cSigne},
    {cSigneInverse},
};

// Two records' keys in an index, each column by its own routine called directly.
int ComparerDirect(const std::vector<TColonne>& colonnes, const TArticleCles& a, const TArticleCles& b) {
  for (const TColonne& c : colonnes) {
    const int r = c.Comparer(reinterpret_cast<const std::uint8_t*>(&a) + c.Decalage,
                             reinterpret_cast<const std::uint8_t*>(&b) + c.Decalage, c.Longueur);
    if (r != 0) return r;
  }
  return 0;
}

TArticleCles Tirer(std::mt19937& alea) {
  // Few values each, at the ends of their ranges, so that columns tie and the next decides.
  static const std::array<std::uint8_t, 4> octets{0, 1, 0x7F, 0xFF};
  static const std::array<std::uint32_t, 4> cardinaux{0, 1, 0x80000000u, 0xFFFFFFFFu};
  static const std::array<std::int32_t, 4> signes{-2147483647 - 1, -1, 0, 5};
  static const std::array<std::string, 7> textes{"", "abc", "ABC", "abd", "ab", "\xE9t\xE9", "\xC9T\xC9"};
  auto un = [&alea](const auto& valeurs) { return valeurs[alea() % valeurs.size()]; };
  TArticleCles a{};
  a.Octet = un(octets);
  a.OctetInverse = un(octets);
  a.Cardinal = un(cardinaux);
  a.CardinalInverse = un(cardinaux);
  a.Signe = un(signes);
  a.SigneInverse = un(signes);
  const std::string t = un(textes);
  a.Texte[0] = static_cast<std::uint8_t>(t.size());
  std::memcpy(a.Texte + 1, t.data(), t.size());
  // Bytes beyond the text's length differ between records of the same text: they are not read.
  a.Texte[11] = static_cast<std::uint8_t>(alea());
  for (std::uint8_t& o : a.Octets) o = un(octets);
  return a;
}

class QoCles : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeQo::CreerTable(table, 0, sizeof(TArticleCles), static_cast<std::int32_t>(indexCles.size()));
    for (std::size_t i = 0; i < indexCles.size(); ++i) {
      const auto index = static_cast<std::int32_t>(i + 1);
      TypeQo::DeclarerIndex(table, index, static_cast<std::int32_t>(indexCles[i].size()), i == 0 ? 1 : 0);
      for (std::size_t c = 0; c < indexCles[i].size(); ++c)
        TypeQo::DeclarerColonneIndex(table, index, static_cast<std::int32_t>(c + 1),
                                     static_cast<std::uint8_t*>(table) + indexCles[i][c].Decalage,
                                     indexCles[i][c].Longueur, indexCles[i][c].Comparer);
    }
  }
  void TearDown() override { TypeQo::DetruireTable(table); }

  // Every index holds the records by their keys, compared column by column by the routines
  // themselves, then by number.
  void VerifierIndex(const std::vector<std::uint32_t>& numeros) {
    for (std::size_t i = 0; i < indexCles.size(); ++i) {
      std::vector<std::uint32_t> attendu = numeros;
      std::sort(attendu.begin(), attendu.end(), [&](std::uint32_t x, std::uint32_t y) {
        const int c = ComparerDirect(indexCles[i], Lire(x), Lire(y));
        return c != 0 ? c < 0 : x < y;
      });
      std::vector<std::uint32_t> lu;
      for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table); ++p)
        lu.push_back(TypeQo::ArticleALaPosition(table, p, static_cast<std::int32_t>(i + 1)));
      ASSERT_EQ(lu, attendu) << "index " << i + 1;
    }
  }
  // Keys drawn are sought in every index: the position is the first whose key is not below the
  // key sought, and the status says whether that record's key is the one sought.
  void VerifierRecherches(std::mt19937& alea, int fois) {
    for (int recherche = 0; recherche < fois; ++recherche) {
      const TArticleCles cle = Tirer(alea);
      for (std::size_t i = 0; i < indexCles.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i + 1);
        const std::uint32_t nombre = TypeQo::NombreArticles(table);
        std::uint32_t attendue = 1;
        for (std::uint32_t q = 1; q <= nombre; ++q)
          if (ComparerDirect(indexCles[i], Lire(TypeQo::ArticleALaPosition(table, q, index)), cle) < 0) attendue = q + 1;
        const std::int32_t statut =
            attendue > nombre ? SQ_Aucun
                              : (ComparerDirect(indexCles[i], Lire(TypeQo::ArticleALaPosition(table, attendue, index)), cle) == 0
                                     ? SQ_Positionne
                                     : SQ_AutreCle);
        std::memcpy(table, &cle, sizeof cle);
        ASSERT_EQ(TypeQo::Chercher(table, index), attendue) << "index " << index;
        ASSERT_EQ(QoStatut, statut) << "index " << index;
      }
    }
  }
  TArticleCles Lire(std::uint32_t n) {
    TArticleCles a{};
    EXPECT_TRUE(TypeQo::LireArticle(table, n, &a));
    return a;
  }
  // Whether another record than `sauf` has the key of a in the unique index.
  bool Doublon(const std::vector<std::uint32_t>& numeros, const TArticleCles& a, std::uint32_t sauf) {
    return std::any_of(numeros.begin(), numeros.end(),
                       [&](std::uint32_t n) { return n != sauf && ComparerDirect(indexCles[0], Lire(n), a) == 0; });
  }

  void* table = nullptr;
};

}  // namespace

// Records whose columns of one-byte, four-byte, signed, descending, short-text and byte-string
// keys tie in every way are inserted, rewritten and sought: each index keeps them in the order
// of their routines, the unique one refuses exactly the keys another record holds, and a search
// finds the first record of the key sought.
TEST_F(QoCles, LesIndexSuiventLesRoutinesDeLeursColonnes) {
  std::mt19937 alea(20261231);
  std::vector<std::uint32_t> numeros;
  for (int essai = 0; essai < 400; ++essai) {
    const TArticleCles a = Tirer(alea);
    if (numeros.empty() || alea() % 3 != 0) {
      const bool doublon = Doublon(numeros, a, 0);
      const std::uint32_t n = TypeQo::AjouterDepuisTampon(table, &a);
      ASSERT_EQ(n == 0, doublon);
      if (n != 0) numeros.push_back(n);
      else EXPECT_EQ(QoStatut, SQ_Doublon);
    } else {
      const std::uint32_t n = numeros[alea() % numeros.size()];
      // Rewrites to new keys, to another record's keys, to the record's own keys with its text's
      // unread bytes changed, or to its keys with one column changed.
      TArticleCles b = Lire(n);
      switch (alea() % 5) {
        case 0: b = a; break;
        case 4: b = Lire(numeros[alea() % numeros.size()]); break;
        case 1: b.Texte[11] ^= 0x5A; break;
        case 2: b.Signe = a.Signe; break;
        default: std::memcpy(b.Texte, a.Texte, sizeof b.Texte); break;
      }
      const bool doublon = Doublon(numeros, b, n);
      ASSERT_EQ(TypeQo::Modifier(table, n, &b), !doublon);
      if (doublon) EXPECT_EQ(QoStatut, SQ_ModificationDoublon);
    }
    if (essai % 25 == 0) VerifierIndex(numeros);
  }
  VerifierIndex(numeros);
  VerifierRecherches(alea, 200);
}

// Records inserted, rewritten and deleted inside a transaction layer keep every index in the
// order of the routines, numbers freed and given again included; the layer rolled back puts the
// former order back, and the searches find the same positions and statuses after as before.
TEST_F(QoCles, SuppressionsEtCoucheGardentLOrdreDesRoutines) {
  std::mt19937 alea(20270101);
  std::vector<std::uint32_t> numeros;
  auto changer = [&](int fois) {
    for (int essai = 0; essai < fois; ++essai) {
      const TArticleCles a = Tirer(alea);
      const unsigned genre = alea() % 4;
      if (numeros.empty() || genre < 2) {
        const std::uint32_t n = TypeQo::AjouterDepuisTampon(table, &a);
        ASSERT_EQ(n == 0, Doublon(numeros, a, 0));
        if (n != 0) numeros.push_back(n);
      } else {
        const std::size_t k = alea() % numeros.size();
        const std::uint32_t n = numeros[k];
        if (genre == 2) {
          ASSERT_TRUE(TypeQo::Supprimer(table, n));
          numeros.erase(numeros.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
          ASSERT_EQ(TypeQo::Modifier(table, n, &a), !Doublon(numeros, a, n));
        }
      }
      if (essai % 20 == 0) VerifierIndex(numeros);
    }
    VerifierIndex(numeros);
  };
  changer(300);
  std::vector<std::vector<std::uint32_t>> avant;
  for (std::size_t i = 0; i < indexCles.size(); ++i) {
    avant.emplace_back();
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table); ++p)
      avant.back().push_back(TypeQo::ArticleALaPosition(table, p, static_cast<std::int32_t>(i + 1)));
  }
  const std::vector<std::uint32_t> numerosAvant = numeros;
  TTransactionQo couche = TypeQo::DebuterTransaction(table);
  changer(200);
  VerifierRecherches(alea, 60);
  TypeQo::AnnulerTransaction(couche);
  numeros = numerosAvant;
  VerifierIndex(numeros);
  for (std::size_t i = 0; i < indexCles.size(); ++i)
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table); ++p)
      ASSERT_EQ(TypeQo::ArticleALaPosition(table, p, static_cast<std::int32_t>(i + 1)), avant[i][p - 1]);
  VerifierRecherches(alea, 60);
}

// A record rewritten with one byte changed, each byte of the record in turn (a key column's
// byte in the word where the column starts or in the next one, a text's unread byte, the spare
// byte): the indexes whose key the byte is part of move the record, the others keep it, and the
// unique one refuses the key another record holds; the same inside a layer, rolled back, and in
// a copy of the table.
TEST_F(QoCles, UnSeulOctetChangeDeplaceLesIndexDontIlFaitLaCle) {
  std::mt19937 alea(20270102);
  std::vector<std::uint32_t> numeros;
  for (int i = 0; i < 40; ++i) {
    const TArticleCles a = Tirer(alea);
    if (const std::uint32_t n = TypeQo::AjouterDepuisTampon(table, &a); n != 0) numeros.push_back(n);
  }
  auto changerChaqueOctet = [&] {
    for (std::size_t octet = 0; octet < sizeof(TArticleCles); ++octet) {
      for (int fois = 0; fois < 6; ++fois) {
        const std::uint32_t n = numeros[alea() % numeros.size()];
        TArticleCles b = Lire(n);
        // The text's length stays within its bytes.
        const unsigned bits = octet == offsetof(TArticleCles, Texte) ? 3 : 8;
        reinterpret_cast<std::uint8_t*>(&b)[octet] ^= static_cast<std::uint8_t>(1u << (alea() % bits));
        ASSERT_EQ(TypeQo::Modifier(table, n, &b), !Doublon(numeros, b, n)) << "octet " << octet;
      }
      VerifierIndex(numeros);
    }
  };
  changerChaqueOctet();
  std::vector<TArticleCles> avant;
  for (std::uint32_t n : numeros) avant.push_back(Lire(n));
  TTransactionQo couche = TypeQo::DebuterTransaction(table);
  changerChaqueOctet();
  TypeQo::AnnulerTransaction(couche);
  for (std::size_t k = 0; k < numeros.size(); ++k) {
    const TArticleCles lu = Lire(numeros[k]);
    ASSERT_EQ(std::memcmp(&avant[k], &lu, sizeof(TArticleCles)), 0);
  }
  VerifierIndex(numeros);
  VerifierRecherches(alea, 40);
  void* copie = nullptr;
  TypeQo::CopierTable(table, copie);
  TypeQo::DetruireTable(table);
  table = copie;
  changerChaqueOctet();
}

// A record longer than 64 words of 8 bytes: a key read beyond them, or across their end, moves
// its record when only its bytes there change.
TEST(QoClesLongues, UneCleAuDelaDesPremiersMotsDeplaceSonArticle) {
  struct TLong {
    std::uint8_t Debut[510];
    std::uint8_t AChevalHaut[4];  // bytes 510 to 513
    std::uint8_t Milieu[46];
    std::uint32_t Loin;  // bytes 560 to 563
  };
  static_assert(offsetof(TLong, Loin) == 560);
  void* table = nullptr;
  TypeQo::CreerTable(table, 0, sizeof(TLong), 2);
  auto* tampon = static_cast<std::uint8_t*>(table);
  TypeQo::DeclarerIndex(table, 1, 1, 0);
  TypeQo::DeclarerColonneIndex(table, 1, 1, tampon + offsetof(TLong, Loin), 4, &ComparerCardinal);
  TypeQo::DeclarerIndex(table, 2, 1, 0);
  TypeQo::DeclarerColonneIndex(table, 2, 1, tampon + offsetof(TLong, AChevalHaut), 4, &ComparerCardinal);
  TLong a{};
  a.Loin = 10;
  std::memcpy(a.AChevalHaut, "\x00\x00\x00\x0A", 4);
  const std::uint32_t premier = TypeQo::AjouterDepuisTampon(table, &a);
  a.Loin = 20;
  std::memcpy(a.AChevalHaut, "\x00\x00\x00\x14", 4);
  const std::uint32_t second = TypeQo::AjouterDepuisTampon(table, &a);
  TLong b{};
  ASSERT_TRUE(TypeQo::LireArticle(table, premier, &b));
  b.Loin = 30;
  ASSERT_TRUE(TypeQo::Modifier(table, premier, &b));
  EXPECT_EQ(TypeQo::ArticleALaPosition(table, 1, 1), second);
  EXPECT_EQ(TypeQo::ArticleALaPosition(table, 2, 1), premier);
  b.AChevalHaut[3] = 0x1E;  // in the bytes past the 64th word only
  ASSERT_TRUE(TypeQo::Modifier(table, premier, &b));
  EXPECT_EQ(TypeQo::ArticleALaPosition(table, 1, 2), second);
  EXPECT_EQ(TypeQo::ArticleALaPosition(table, 2, 2), premier);
  TypeQo::DetruireTable(table);
}

// Reals equal within a margin tie with neighbours that do not tie with each other: a record of a
// unique real key rewritten to a value that ties with its own and with another record's is
// refused, both records' bytes and positions kept; a value that ties with no other record's is
// written.
TEST(QoClesReels, UneCleReelleQuiRejointUneAutreEstRefusee) {
  struct TReel {
    double Valeur;
  };
  void* table = nullptr;
  TypeQo::CreerTable(table, 0, sizeof(TReel), 1);
  TypeQo::DeclarerIndex(table, 1, 1, 1);
  TypeQo::DeclarerColonneIndex(table, 1, 1, table, sizeof(double), &ComparerReels);
  const TReel x{1.0}, y{1.0 + 1.8e-12}, entre{1.0 + 0.9e-12}, loin{1.0 + 2.0e-12 + 1.8e-12};
  const std::uint32_t nx = TypeQo::AjouterDepuisTampon(table, &x);
  const std::uint32_t ny = TypeQo::AjouterDepuisTampon(table, &y);
  ASSERT_NE(nx, 0u);
  ASSERT_NE(ny, 0u);
  EXPECT_FALSE(TypeQo::Modifier(table, nx, &entre));
  EXPECT_EQ(QoStatut, SQ_ModificationDoublon);
  EXPECT_FALSE(TypeQo::Modifier(table, ny, &entre));
  EXPECT_EQ(QoStatut, SQ_ModificationDoublon);
  TReel lu{};
  ASSERT_TRUE(TypeQo::LireArticle(table, nx, &lu));
  EXPECT_EQ(lu.Valeur, x.Valeur);
  ASSERT_TRUE(TypeQo::LireArticle(table, ny, &lu));
  EXPECT_EQ(lu.Valeur, y.Valeur);
  EXPECT_EQ(TypeQo::ArticleALaPosition(table, 1, 1), nx);
  EXPECT_EQ(TypeQo::ArticleALaPosition(table, 2, 1), ny);
  EXPECT_TRUE(TypeQo::Modifier(table, ny, &loin));
  EXPECT_EQ(QoStatut, SQ_Aucun);
  TypeQo::DetruireTable(table);
}

// Keys of two to twelve integer columns, of every order, that tie on all columns but the last
// ones: records inserted and rewritten stay in the routines' order in each index, and a key
// sought (one no record holds included) is found at the first record not below it, whether the
// index's values sought are read once or at each comparison.
TEST(QoClesLarges, LesClesDeNombreuxEntiersSuiventLeursRoutines) {
  constexpr std::size_t colonnes = 12;
  struct TLarge {
    std::uint32_t Valeurs[colonnes];
  };
  const std::array<TRoutineComparaison, 5> routines{&ComparerCardinal, &ComparerEntierSigneDecroissant, &ComparerOctet,
                                                    &ComparerCardinalDecroissant, &ComparerEntierSigne};
  const std::array<std::size_t, 5> largeurs{2, 7, 8, 9, 12};
  auto routine = [&](std::size_t k) { return routines[k % routines.size()]; };
  auto longueur = [&](std::size_t k) -> std::uint32_t { return routine(k) == &ComparerOctet ? 1 : 4; };
  auto comparer = [&](std::size_t largeur, const TLarge& a, const TLarge& b) {
    for (std::size_t k = 0; k < largeur; ++k)
      if (const int r = routine(k)(&a.Valeurs[k], &b.Valeurs[k], longueur(k)); r != 0) return r;
    return 0;
  };
  void* table = nullptr;
  TypeQo::CreerTable(table, 0, sizeof(TLarge), static_cast<std::int32_t>(largeurs.size()));
  auto* tampon = static_cast<TLarge*>(table);
  for (std::size_t i = 0; i < largeurs.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i + 1);
    TypeQo::DeclarerIndex(table, index, static_cast<std::int32_t>(largeurs[i]), 0);
    for (std::size_t k = 0; k < largeurs[i]; ++k)
      TypeQo::DeclarerColonneIndex(table, index, static_cast<std::int32_t>(k + 1), &tampon->Valeurs[k], longueur(k),
                                   routine(k));
  }
  std::mt19937 alea(20270103);
  // Each column but the last three nearly always 0; any value at the ends of the ranges.
  auto tirer = [&] {
    static const std::array<std::uint32_t, 4> valeurs{0, 1, 0x80000000u, 0xFFFFFFFFu};
    TLarge a{};
    for (std::size_t k = 0; k < colonnes; ++k)
      a.Valeurs[k] = k + 3 < colonnes && alea() % 16 != 0 ? 0 : valeurs[alea() % valeurs.size()];
    return a;
  };
  auto lire = [&](std::uint32_t n) {
    TLarge a{};
    EXPECT_TRUE(TypeQo::LireArticle(table, n, &a));
    return a;
  };
  std::vector<std::uint32_t> numeros;
  for (int essai = 0; essai < 300; ++essai) {
    const TLarge a = tirer();
    if (numeros.empty() || alea() % 3 != 0) {
      const std::uint32_t n = TypeQo::AjouterDepuisTampon(table, &a);
      ASSERT_NE(n, 0u);
      numeros.push_back(n);
    } else {
      ASSERT_TRUE(TypeQo::Modifier(table, numeros[alea() % numeros.size()], &a));
    }
  }
  for (std::size_t i = 0; i < largeurs.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i + 1);
    std::vector<std::uint32_t> attendu = numeros;
    std::sort(attendu.begin(), attendu.end(), [&](std::uint32_t x, std::uint32_t y) {
      const int c = comparer(largeurs[i], lire(x), lire(y));
      return c != 0 ? c < 0 : x < y;
    });
    std::vector<std::uint32_t> lu;
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table); ++p) lu.push_back(TypeQo::ArticleALaPosition(table, p, index));
    ASSERT_EQ(lu, attendu) << "largeur " << largeurs[i];
    for (int recherche = 0; recherche < 150; ++recherche) {
      const TLarge cle = tirer();
      std::uint32_t attendue = 1;
      for (std::uint32_t p = 1; p <= attendu.size(); ++p)
        if (comparer(largeurs[i], lire(attendu[p - 1]), cle) < 0) attendue = p + 1;
      const std::int32_t statut = attendue > attendu.size()                                   ? SQ_Aucun
                                  : comparer(largeurs[i], lire(attendu[attendue - 1]), cle) == 0 ? SQ_Positionne
                                                                                                 : SQ_AutreCle;
      *tampon = cle;
      ASSERT_EQ(TypeQo::Chercher(table, index), attendue) << "largeur " << largeurs[i];
      ASSERT_EQ(QoStatut, statut) << "largeur " << largeurs[i];
    }
  }
  TypeQo::DetruireTable(table);
}

// A record just inserted or rewritten is found where it stands by a search for it (its position
// in an index, its deletion), in indexes of integers and of texts; in an index of reals equal
// within a margin, whose neighbours can tie while they do not tie with each other, the search
// for the record follows its key as it always did and may answer another position than the one
// it was just put at.
TEST(QoClesPositions, UnArticleEcritEstRetrouveLaOuIlEst) {
  struct TPosition {
    std::uint32_t Cardinal;
    std::uint8_t Texte[8];  // length, then the characters
    double Reel;
  };
  void* table = nullptr;
  TypeQo::CreerTable(table, 0, sizeof(TPosition), 3);
  auto* tampon = static_cast<std::uint8_t*>(table);
  TypeQo::DeclarerIndex(table, 1, 2, 0);
  TypeQo::DeclarerColonneIndex(table, 1, 1, tampon + offsetof(TPosition, Cardinal), 4, &ComparerCardinalDecroissant);
  TypeQo::DeclarerColonneIndex(table, 1, 2, tampon + offsetof(TPosition, Reel), 8, &ComparerReels);
  TypeQo::DeclarerIndex(table, 2, 1, 0);
  TypeQo::DeclarerColonneIndex(table, 2, 1, tampon + offsetof(TPosition, Texte), 8, &ComparerTexteCourt);
  TypeQo::DeclarerIndex(table, 3, 1, 0);
  TypeQo::DeclarerColonneIndex(table, 3, 1, tampon + offsetof(TPosition, Reel), 8, &ComparerReels);
  auto ecrire = [](TPosition& a, std::uint32_t cardinal, const std::string& texte, double reel) {
    a.Cardinal = cardinal;
    a.Texte[0] = static_cast<std::uint8_t>(texte.size());
    std::memcpy(a.Texte + 1, texte.data(), texte.size());
    a.Reel = reel;
  };
  auto ouEst = [&](std::uint32_t n, std::int32_t index) {
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table); ++p)
      if (TypeQo::ArticleALaPosition(table, p, index) == n) return p;
    return 0u;
  };
  // The reals tie with their neighbours within 1e-12 only: 1.8 and 1.2, 1.2 and 0.6, 1.8, 2.4
  // and 3.0 two by two. The last record stands first; the search for it by its key answers 4.
  const std::array<double, 6> ecarts{1.8, 1.2, 2.4, 3.0, 1.8, 0.6};
  const std::array<std::uint32_t, 6> trouvees{1, 2, 3, 4, 4, 4};
  const std::array<std::string, 6> textes{"b", "A", "a", "c", "B", ""};
  std::vector<std::uint32_t> numeros;
  for (std::size_t k = 0; k < ecarts.size(); ++k) {
    TPosition a{};
    ecrire(a, static_cast<std::uint32_t>(k % 2), textes[k], 1.0 + ecarts[k] * 1e-12);
    const std::uint32_t n = TypeQo::AjouterDepuisTampon(table, &a);
    ASSERT_NE(n, 0u);
    numeros.push_back(n);
    EXPECT_EQ(TypeQo::PositionDeArticle(table, n, 3), trouvees[k]) << "insertion " << k;
    for (std::int32_t index = 1; index <= 2; ++index)
      EXPECT_EQ(TypeQo::PositionDeArticle(table, n, index), ouEst(n, index)) << "insertion " << k << ", index " << index;
  }
  EXPECT_EQ(ouEst(numeros.back(), 3), 1u);
  // Rewritten to other integers and texts (the reals kept), each record is found where it now
  // stands, by its position, by a walk from it and by its deletion.
  std::mt19937 alea(20270105);
  for (int essai = 0; essai < 60; ++essai) {
    const std::uint32_t n = numeros[alea() % numeros.size()];
    TPosition a{};
    ASSERT_TRUE(TypeQo::LireArticle(table, n, &a));
    ecrire(a, alea() % 4, textes[alea() % textes.size()], a.Reel);
    ASSERT_TRUE(TypeQo::Modifier(table, n, &a));
    for (std::int32_t index = 1; index <= 2; ++index) {
      EXPECT_EQ(TypeQo::PositionDeArticle(table, n, index), ouEst(n, index)) << "essai " << essai << ", index " << index;
      ASSERT_TRUE(TypeQo::AllerA(table, n));
      EXPECT_EQ(TypeQo::PositionCourante(table, index), ouEst(n, index)) << "essai " << essai << ", index " << index;
    }
  }
  for (std::uint32_t n : numeros) {
    TPosition a{};
    ASSERT_TRUE(TypeQo::LireArticle(table, n, &a));
    a.Cardinal += 7;
    ASSERT_TRUE(TypeQo::Modifier(table, n, &a));
    ASSERT_TRUE(TypeQo::Supprimer(table, n));
    for (std::int32_t index = 1; index <= 3; ++index) EXPECT_EQ(ouEst(n, index), 0u) << "index " << index;
  }
  EXPECT_EQ(TypeQo::NombreArticles(table), 0u);
  TypeQo::DetruireTable(table);
}

// Keys of a few integer columns whose first columns most records share, as a course's status,
// domain and state: records rewritten with one middle or last column changed move from group to
// group, each found at once where its key and number put it; after each rewrite and each
// insertion every index keeps the routines' order, and keys sought inside a group, between two
// groups and past both ends are found at the first record not below them.
TEST(QoClesGroupes, UnArticleQuiChangeDeGroupeEstRangeParSesColonnesCommunesEtLesAutres) {
  struct TGroupe {
    std::uint8_t Statut;
    std::uint8_t Domaine;
    std::uint8_t Etat;
    std::uint8_t Raison;
    std::uint32_t Parente;
    std::int32_t Tri;
  };
  const TColonne statut{offsetof(TGroupe, Statut), 1, &ComparerOctet};
  const TColonne domaine{offsetof(TGroupe, Domaine), 1, &ComparerOctetDecroissant};
  const TColonne etat{offsetof(TGroupe, Etat), 1, &ComparerOctet};
  const TColonne raison{offsetof(TGroupe, Raison), 1, &ComparerOctet};
  const TColonne parente{offsetof(TGroupe, Parente), 4, &ComparerCardinal};
  const TColonne tri{offsetof(TGroupe, Tri), 4, &ComparerEntierSigne};
  const std::vector<std::vector<TColonne>> index{
      {statut, domaine, etat, parente},
      {statut, parente, domaine, etat, raison, tri},
      {statut, domaine, parente, raison, etat},
  };
  auto comparer = [](const std::vector<TColonne>& colonnes, const TGroupe& a, const TGroupe& b) {
    for (const TColonne& c : colonnes)
      if (const int r = c.Comparer(reinterpret_cast<const std::uint8_t*>(&a) + c.Decalage,
                                   reinterpret_cast<const std::uint8_t*>(&b) + c.Decalage, c.Longueur);
          r != 0)
        return r;
    return 0;
  };
  void* table = nullptr;
  TypeQo::CreerTable(table, 0, sizeof(TGroupe), static_cast<std::int32_t>(index.size()));
  for (std::size_t i = 0; i < index.size(); ++i) {
    TypeQo::DeclarerIndex(table, static_cast<std::int32_t>(i + 1), static_cast<std::int32_t>(index[i].size()), 0);
    for (std::size_t k = 0; k < index[i].size(); ++k)
      TypeQo::DeclarerColonneIndex(table, static_cast<std::int32_t>(i + 1), static_cast<std::int32_t>(k + 1),
                                   static_cast<std::uint8_t*>(table) + index[i][k].Decalage, index[i][k].Longueur,
                                   index[i][k].Comparer);
  }
  std::mt19937 alea(20270106);
  // The first columns nearly always the same; the state, reason and sort key of a few values.
  auto tirer = [&] {
    TGroupe a{};
    a.Statut = alea() % 12 == 0 ? 2 : 1;
    a.Domaine = alea() % 10 == 0 ? 0 : 1;
    a.Etat = static_cast<std::uint8_t>(alea() % 3);
    a.Raison = static_cast<std::uint8_t>(alea() % 4);
    a.Parente = alea() % 8 == 0 ? 0xFFFFFFFFu : 0;
    a.Tri = static_cast<std::int32_t>(alea() % 5) - 2;
    return a;
  };
  std::vector<TGroupe> modele(1);  // by number; number 0 unused
  auto attendus = [&](std::size_t i) {
    std::vector<std::uint32_t> numeros;
    for (std::uint32_t n = 1; n < modele.size(); ++n) numeros.push_back(n);
    std::stable_sort(numeros.begin(), numeros.end(),
                     [&](std::uint32_t x, std::uint32_t y) { return comparer(index[i], modele[x], modele[y]) < 0; });
    return numeros;
  };
  auto verifier = [&](std::uint32_t modifie, const char* quoi) {
    for (std::size_t i = 0; i < index.size(); ++i) {
      const auto ix = static_cast<std::int32_t>(i + 1);
      const std::vector<std::uint32_t> attendu = attendus(i);
      std::vector<std::uint32_t> lu;
      for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table); ++p) lu.push_back(TypeQo::ArticleALaPosition(table, p, ix));
      ASSERT_EQ(lu, attendu) << quoi << ", index " << ix;
      const auto ou = std::find(attendu.begin(), attendu.end(), modifie) - attendu.begin() + 1;
      ASSERT_EQ(TypeQo::PositionDeArticle(table, modifie, ix), static_cast<std::uint32_t>(ou)) << quoi << ", index " << ix;
    }
  };
  auto chercher = [&](int fois) {
    for (int recherche = 0; recherche < fois; ++recherche) {
      TGroupe cle = tirer();
      if (recherche % 7 == 0) cle.Statut = static_cast<std::uint8_t>(recherche % 2 == 0 ? 0 : 3);  // before or past all
      for (std::size_t i = 0; i < index.size(); ++i) {
        const std::vector<std::uint32_t> attendu = attendus(i);
        std::uint32_t attendue = 1;
        for (std::uint32_t p = 1; p <= attendu.size(); ++p)
          if (comparer(index[i], modele[attendu[p - 1]], cle) < 0) attendue = p + 1;
        std::memcpy(table, &cle, sizeof cle);
        ASSERT_EQ(TypeQo::Chercher(table, static_cast<std::int32_t>(i + 1)), attendue) << "index " << i + 1;
      }
    }
  };
  for (int k = 0; k < 120; ++k) {
    const TGroupe a = tirer();
    const std::uint32_t n = TypeQo::AjouterDepuisTampon(table, &a);
    ASSERT_EQ(n, modele.size());
    modele.push_back(a);
    if (k % 10 == 0) verifier(n, "insertion");
  }
  chercher(40);
  for (int essai = 0; essai < 400; ++essai) {
    const auto n = static_cast<std::uint32_t>(1 + alea() % (modele.size() - 1));
    TGroupe b = modele[n];
    const TGroupe t = tirer();
    switch (alea() % 6) {
      case 0: b.Etat = t.Etat; break;
      case 1: b.Raison = t.Raison; break;
      case 2: b.Etat = t.Etat, b.Raison = t.Raison; break;
      case 3: b.Tri = t.Tri; break;
      case 4: b.Parente = t.Parente; break;
      default: b = t; break;
    }
    ASSERT_TRUE(TypeQo::Modifier(table, n, &b));
    modele[n] = b;
    verifier(n, "modification");
  }
  chercher(40);
  TypeQo::DetruireTable(table);
}

// A record rewritten to a key just past its neighbours' or tying with them, in an index of two
// integer columns: it stays where it is when its new key and number still stand between its
// neighbours (at the first and the last position included), and otherwise goes to the first
// position not below them, on the side of its former place that the change of key gives.
TEST(QoClesGroupes, UnArticleRecritPresDeSaPlaceResteOuPasseSesVoisins) {
  struct TPaire {
    std::uint8_t Etat;
    std::uint8_t Reserve[3];
    std::int32_t Tri;
  };
  void* table = nullptr;
  TypeQo::CreerTable(table, 0, sizeof(TPaire), 1);
  auto* tampon = static_cast<std::uint8_t*>(table);
  TypeQo::DeclarerIndex(table, 1, 2, 0);
  TypeQo::DeclarerColonneIndex(table, 1, 1, tampon + offsetof(TPaire, Etat), 1, &ComparerOctet);
  TypeQo::DeclarerColonneIndex(table, 1, 2, tampon + offsetof(TPaire, Tri), 4, &ComparerEntierSigne);
  std::vector<TPaire> modele(1);
  for (std::int32_t tri : {0, 0, 0, 2, 2, 2, 4, 4, 4}) {
    const TPaire a{1, {}, tri};
    ASSERT_EQ(TypeQo::AjouterDepuisTampon(table, &a), modele.size());
    modele.push_back(a);
  }
  struct TCas {
    std::uint32_t Numero;
    std::uint8_t Etat;
    std::int32_t Tri;
  };
  // Each rewrite from the state the ones before it left.
  const TCas cas[] = {
      {4, 1, 0},  {6, 1, 4},   {3, 1, 2},  {7, 1, 2},  // tying with the other group, kept in place
      {5, 1, 1},  {5, 1, 3},   {5, 1, 2},  // between the groups, then back
      {1, 1, -1}, {9, 1, 5},   {1, 1, 9},  {9, 1, -9},  // at the ends, then across the whole index
      {2, 0, 4},  {8, 2, -4},  {2, 1, 0},  {8, 1, 4},  // the first column decides
  };
  for (const TCas& c : cas) {
    TPaire b = modele[c.Numero];
    b.Etat = c.Etat;
    b.Tri = c.Tri;
    ASSERT_TRUE(TypeQo::Modifier(table, c.Numero, &b));
    modele[c.Numero] = b;
    std::vector<std::uint32_t> attendu;
    for (std::uint32_t n = 1; n < modele.size(); ++n) attendu.push_back(n);
    std::stable_sort(attendu.begin(), attendu.end(), [&](std::uint32_t x, std::uint32_t y) {
      return std::pair(modele[x].Etat, modele[x].Tri) < std::pair(modele[y].Etat, modele[y].Tri);
    });
    std::vector<std::uint32_t> lu;
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table); ++p) lu.push_back(TypeQo::ArticleALaPosition(table, p, 1));
    ASSERT_EQ(lu, attendu) << "record " << c.Numero << " to " << int{c.Etat} << ", " << c.Tri;
    const auto ou = static_cast<std::uint32_t>(std::find(attendu.begin(), attendu.end(), c.Numero) - attendu.begin() + 1);
    ASSERT_EQ(TypeQo::PositionDeArticle(table, c.Numero, 1), ou) << "record " << c.Numero;
  }
  TypeQo::DetruireTable(table);
}

// A write's key upkeep visits the indexes whose key reads a word it changed, those whose key
// does not lie in words (a short text) and the unique ones whose key is not wholly in words; it
// passes over the others. The same writes on a table of a few indexes and on one of more than
// 64 (every index walked): the one-byte index and the four-byte one of another word move their
// record only when their own field changes, the text index at any text change, the unique
// integer index refuses another record's number whatever else changes, the unique text index
// another record's text even when the write changes no word of an integer key; a layer rolled
// back puts every position back.
TEST(QoClesEnsembles, UneEcritureVisiteLesIndexDeSesMotsChangesEtLesIndexHorsMots) {
#pragma pack(push, 1)
  struct TArticle {
    std::uint32_t Numero;  // word 0: unique
    std::uint8_t Octet;    // word 0
    std::uint8_t Libre[3];
    std::uint8_t Texte[8];  // words 1: unique short text
    std::uint32_t Rang;     // word 2
    std::uint32_t Reserve;
  };
#pragma pack(pop)
  static_assert(sizeof(TArticle) == 24);
  struct TIndex {
    std::uint32_t Decalage, Longueur;
    TRoutineComparaison Comparer;
    bool Unique;
  };
  const std::vector<TIndex> premiers{{offsetof(TArticle, Numero), 4, &ComparerCardinal, true},
                                     {offsetof(TArticle, Texte), 8, &ComparerTexteCourt, true},
                                     {offsetof(TArticle, Octet), 1, &ComparerOctetDecroissant, false},
                                     {offsetof(TArticle, Rang), 4, &ComparerEntierSigne, false},
                                     {offsetof(TArticle, Texte), 8, &ComparerTexteCourt, false}};
  const auto cle = [](const TIndex& x, const TArticle& a, const TArticle& b) {
    return x.Comparer(reinterpret_cast<const std::uint8_t*>(&a) + x.Decalage,
                      reinterpret_cast<const std::uint8_t*>(&b) + x.Decalage, x.Longueur);
  };
  for (const std::size_t nombreIndex : {premiers.size(), std::size_t{70}}) {
    SCOPED_TRACE(nombreIndex);
    std::vector<TIndex> index;
    for (std::size_t i = 0; i < nombreIndex; ++i) index.push_back(premiers[i % premiers.size()]);
    // The copies past the first five are not unique.
    for (std::size_t i = premiers.size(); i < nombreIndex; ++i) index[i].Unique = false;
    void* table = nullptr;
    TypeQo::CreerTable(table, 0, sizeof(TArticle), static_cast<std::int32_t>(nombreIndex));
    for (std::size_t i = 0; i < nombreIndex; ++i) {
      const auto n = static_cast<std::int32_t>(i + 1);
      TypeQo::DeclarerIndex(table, n, 1, index[i].Unique ? 1 : 0);
      TypeQo::DeclarerColonneIndex(table, n, 1, static_cast<std::uint8_t*>(table) + index[i].Decalage,
                                   index[i].Longueur, index[i].Comparer);
    }
    const auto lire = [&](std::uint32_t n) {
      TArticle a{};
      EXPECT_TRUE(TypeQo::LireArticle(table, n, &a));
      return a;
    };
    const auto positions = [&] {
      std::vector<std::vector<std::uint32_t>> p(nombreIndex);
      for (std::size_t i = 0; i < nombreIndex; ++i)
        for (std::uint32_t k = 1; k <= TypeQo::NombreArticles(table); ++k)
          p[i].push_back(TypeQo::ArticleALaPosition(table, k, static_cast<std::int32_t>(i + 1)));
      return p;
    };
    std::vector<std::uint32_t> numeros;
    const auto verifier = [&] {
      for (std::size_t i = 0; i < nombreIndex; ++i) {
        std::vector<std::uint32_t> attendu = numeros;
        std::sort(attendu.begin(), attendu.end(), [&](std::uint32_t x, std::uint32_t y) {
          const int c = cle(index[i], lire(x), lire(y));
          return c != 0 ? c < 0 : x < y;
        });
        ASSERT_EQ(positions()[i], attendu) << "index " << i + 1;
      }
    };
    const auto texte = [](TArticle& a, const char* t) {
      std::memset(a.Texte, 0, sizeof a.Texte);
      a.Texte[0] = static_cast<std::uint8_t>(std::strlen(t));
      std::memcpy(a.Texte + 1, t, std::strlen(t));
    };
    static const std::array<const char*, 6> textes{"b", "d", "f", "h", "j", "l"};
    for (std::uint32_t k = 0; k < textes.size(); ++k) {
      TArticle a{};
      a.Numero = 10 * (k + 1);
      a.Octet = static_cast<std::uint8_t>(k % 3);
      a.Rang = static_cast<std::uint32_t>(static_cast<std::int32_t>(k) - 3);
      texte(a, textes[k]);
      numeros.push_back(TypeQo::AjouterDepuisTampon(table, &a));
      ASSERT_NE(numeros.back(), 0u);
    }
    verifier();
    const std::uint32_t n = numeros[2];
    // Each write: what it changes in record n, and whether a unique index refuses it.
    struct TEcriture {
      const char* Quoi;
      void (*Changer)(TArticle&);
      bool Refusee;
    };
    const std::vector<TEcriture> ecritures{
        {"the one-byte field", [](TArticle& a) { a.Octet = 0; }, false},
        {"the four-byte field of word 2", [](TArticle& a) { a.Rang = 100; }, false},
        {"a byte no key reads", [](TArticle& a) { a.Libre[1] = 9; }, false},
        {"the text to a new one", [](TArticle& a) { a.Texte[0] = 1, a.Texte[1] = 'a'; }, false},
        {"the text to another record's", [](TArticle& a) { a.Texte[0] = 1, a.Texte[1] = 'l'; }, true},
        {"the number to another record's", [](TArticle& a) { a.Numero = 50; }, true},
        {"the number and the rank, the number another's", [](TArticle& a) { a.Numero = 10, a.Rang = 5; }, true},
        {"the number to a new one", [](TArticle& a) { a.Numero = 5; }, false},
        {"the text past its length", [](TArticle& a) { a.Texte[7] = 1; }, false},
    };
    const auto ecrire = [&] {
      for (const TEcriture& e : ecritures) {
        SCOPED_TRACE(e.Quoi);
        TArticle b = lire(n);
        const TArticle avant = b;
        e.Changer(b);
        const auto positionsAvant = positions();
        ASSERT_EQ(TypeQo::Modifier(table, n, &b), !e.Refusee);
        if (e.Refusee) {
          EXPECT_EQ(QoStatut, SQ_ModificationDoublon);
          const TArticle lu = lire(n);
          EXPECT_EQ(std::memcmp(&lu, &avant, sizeof lu), 0);
          EXPECT_EQ(positions(), positionsAvant);
        }
        verifier();
      }
    };
    ecrire();
    const auto positionsAvant = positions();
    TTransactionQo couche = TypeQo::DebuterTransaction(table);
    TArticle b = lire(n);
    b.Rang = static_cast<std::uint32_t>(-50);
    b.Octet = 0xFF;
    texte(b, "z");
    ASSERT_TRUE(TypeQo::Modifier(table, n, &b));
    verifier();
    ecrire();
    TypeQo::AnnulerTransaction(couche);
    EXPECT_EQ(positions(), positionsAvant);
    void* copie = nullptr;
    TypeQo::CopierTable(table, copie);
    TypeQo::DetruireTable(table);
    table = copie;
    ecrire();
    TypeQo::DetruireTable(table);
  }
}
