#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <cstring>
#include <span>
#include <stdexcept>
#include <cstdint>
#include <vector>

#include "core/services/QoCouches.h"

using namespace brevanor;

// A layer opened at once on the table of each cell is the layer of a single opening: written in
// the cells' order, an empty cell passed over, a table held by two cells given two; each rolled
// back gives its table its records again, the others' kept as they were.
TEST(QoCouches, UneCoucheParCelluleQuiTientUneTableDansLOrdreDesCellules) {
  std::array<void*, 3> tables{};
  for (void*& t : tables) {
    TypeQo::CreerTable(t, 0, sizeof(std::uint32_t), 0);
    const std::uint32_t v = 7;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(t, &v), 0u);
  }
  void* vide = nullptr;
  const std::vector<void**> cellules{&tables[2], &vide, &tables[0], &tables[1], &tables[0], &vide};
  std::vector<TTransactionQo> couches(cellules.size(), nullptr);
  ASSERT_EQ(DebuterTransactionsQo(cellules, couches.data()), 4u);
  EXPECT_EQ(couches, (std::vector<TTransactionQo>{tables[2], tables[0], tables[1], tables[0], nullptr, nullptr}));
  EXPECT_EQ(TypeQo::Etat(tables[0])->DebutsEnAttente, 2u);
  EXPECT_EQ(TypeQo::Etat(tables[1])->DebutsEnAttente, 1u);
  EXPECT_EQ(TypeQo::Etat(tables[2])->DebutsEnAttente, 1u);
  for (void* t : tables) {
    const std::uint32_t v = 8;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(t, &v), 0u);
    EXPECT_EQ(TypeQo::NombreArticles(t), 2u);
  }
  // The layers ended from the last: the table of the first and third kept, the others rolled back.
  TypeQo::ValiderTransaction(couches[3]);
  TypeQo::AnnulerTransaction(couches[2]);
  TypeQo::AnnulerTransaction(couches[1]);
  TypeQo::ValiderTransaction(couches[0]);
  EXPECT_EQ(TypeQo::NombreArticles(tables[0]), 1u);
  EXPECT_EQ(TypeQo::NombreArticles(tables[1]), 1u);
  EXPECT_EQ(TypeQo::NombreArticles(tables[2]), 2u);
  for (void* t : tables) EXPECT_EQ(TypeQo::Etat(t)->DebutsEnAttente, 0u);
  EXPECT_EQ(DebuterTransactionsQo(std::span<void** const>(cellules.data(), 0), couches.data()), 0u);
  for (void*& t : tables) TypeQo::DetruireTable(t);
}

// Every run of up to nine cells, each empty or holding one of three tables (a table held by
// several cells), opens the layers of the cells that hold one, in the cells' order and no
// further, each table's begins counted once for each of its cells, whatever the run's length
// and wherever the empty cells lie.
TEST(QoCouches, ChaqueSuiteDeCellulesOuvreLesCouchesDeSesTablesDansSonOrdre) {
  std::array<void*, 3> tables{};
  for (void*& t : tables) TypeQo::CreerTable(t, 0, sizeof(std::uint32_t), 0);
  void* vide = nullptr;
  void* const temoin = &vide;
  for (std::size_t n = 0; n <= 9; ++n) {
    for (std::uint32_t motif = 0; motif < (1u << n); ++motif) {
      std::vector<void**> cellules;
      std::vector<TTransactionQo> attendues;
      std::array<std::uint32_t, 3> debuts{};
      for (std::size_t i = 0; i < n; ++i) {
        if ((motif >> i & 1u) != 0) {
          cellules.push_back(&vide);
          continue;
        }
        const std::size_t k = (i * 7 + motif) % 3;
        cellules.push_back(&tables[k]);
        attendues.push_back(tables[k]);
        ++debuts[k];
      }
      std::vector<TTransactionQo> couches(n + 1, temoin);
      ASSERT_EQ(DebuterTransactionsQo(cellules, couches.data()), attendues.size()) << n << " " << motif;
      attendues.resize(n + 1, temoin);
      EXPECT_EQ(couches, attendues) << n << " " << motif;
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(TypeQo::Etat(tables[k])->DebutsEnAttente, debuts[k]) << n << " " << motif << " " << k;
        TypeQo::Etat(tables[k])->DebutsEnAttente = 0;
      }
    }
  }
  for (void*& t : tables) TypeQo::DetruireTable(t);
}

namespace {
bool copieRefusee = false;
void copierOuRefuser(const void* source, void* destination) {
  if (copieRefusee) throw std::runtime_error("copie refusée");
  std::memcpy(destination, source, sizeof(std::uint32_t));
}
std::uint32_t valeur(void* t, std::uint32_t numero) {
  std::uint32_t v = 0;
  EXPECT_TRUE(TypeQo::LireArticle(t, numero, &v));
  return v;
}
}  // namespace

// Layers opened on many tables at two depths and ended together: a commit takes off the begins
// of the tables not written and hands the written ones' changes to the level around, a rollback
// from the last gives each table back its records, and a rollback that raises at one table says
// how many ended before it, the tables before it in the walk left as they were.
TEST(QoCouches, FinirLesCouchesDeToutesLesTables) {
  std::array<void*, 4> tables{};
  for (void*& t : tables) {
    TypeQo::CreerTable(t, 0, sizeof(std::uint32_t), 0, &copierOuRefuser);
    const std::uint32_t v = 1;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(t, &v), 0u);
  }
  const std::vector<void**> cellules{&tables[0], &tables[1], &tables[2], &tables[3]};
  std::array<TTransactionQo, 4> dehors{}, dedans{};
  ASSERT_EQ(DebuterTransactionsQo(cellules, dehors.data()), 4u);
  const std::uint32_t deux = 2, trois = 3;
  ASSERT_TRUE(TypeQo::Modifier(tables[0], 1, &deux));
  ASSERT_EQ(DebuterTransactionsQo(cellules, dedans.data()), 4u);
  ASSERT_TRUE(TypeQo::Modifier(tables[0], 1, &trois));
  ASSERT_TRUE(TypeQo::Modifier(tables[2], 1, &trois));
  std::size_t finies = 0;
  ValiderTransactionsQo(dedans, finies);
  EXPECT_EQ(finies, 4u);
  EXPECT_EQ(TypeQo::Etat(tables[1])->DebutsEnAttente, 1u);
  EXPECT_EQ(TypeQo::Etat(tables[2])->DebutsEnAttente, 0u);
  EXPECT_NE(TypeQo::Etat(tables[2])->CoucheSauvee, nullptr);
  for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(valeur(tables[i], 1), i == 0 || i == 2 ? 3u : 1u) << i;

  // The rollback raises at the third table, the first written in the walk from the last: the
  // fourth ended, the first two still hold their begin and layer.
  copieRefusee = true;
  EXPECT_THROW(AnnulerTransactionsQo(dehors, finies), std::runtime_error);
  copieRefusee = false;
  EXPECT_EQ(finies, 1u);
  EXPECT_EQ(TypeQo::Etat(tables[3])->DebutsEnAttente, 0u);
  EXPECT_EQ(TypeQo::Etat(tables[1])->DebutsEnAttente, 1u);
  EXPECT_NE(TypeQo::Etat(tables[0])->CoucheSauvee, nullptr);
  EXPECT_EQ(valeur(tables[2], 1), 3u);
  AnnulerTransactionsQo(std::span<const TTransactionQo>(dehors.data(), 3), finies);
  EXPECT_EQ(finies, 3u);
  for (void* t : tables) {
    EXPECT_EQ(valeur(t, 1), 1u);
    EXPECT_EQ(TypeQo::Etat(t)->DebutsEnAttente, 0u);
    EXPECT_EQ(TypeQo::Etat(t)->CoucheSauvee, nullptr);
  }
  for (void*& t : tables) TypeQo::DetruireTable(t);
}

namespace {
std::uint32_t valeurRefusee = 0;  // nought: every copy made
void copierSaufLaValeurRefusee(const void* source, void* destination) {
  std::uint32_t v = 0;
  std::memcpy(&v, source, sizeof v);
  if (valeurRefusee != 0 && v == valeurRefusee) throw std::runtime_error("copie refusée");
  std::memcpy(destination, source, sizeof v);
}
}  // namespace

// Runs of up to nine layers on as many tables, any of them written (each mask of writes): a
// commit ends each layer once, the written ones' changes kept and their layers closed, the
// others' begins taken off; a rollback that raises at the written table met first from the
// last says how many ended before it, those ended and those left each as they should be, and
// the rest rolled back afterwards gives every table its records again.
TEST(QoCouches, ChaqueSuiteDeCouchesFinitChaqueCoucheUneFoisDansSonOrdre) {
  constexpr std::size_t kMax = 9;
  std::array<void*, kMax> tables{};
  for (std::size_t k = 0; k < kMax; ++k) {
    TypeQo::CreerTable(tables[k], 0, sizeof(std::uint32_t), 0, &copierSaufLaValeurRefusee);
    const std::uint32_t v = 100 + static_cast<std::uint32_t>(k);
    ASSERT_NE(TypeQo::AjouterDepuisTampon(tables[k], &v), 0u);
  }
  std::vector<void**> toutes;
  for (void*& t : tables) toutes.push_back(&t);
  for (std::size_t n = 0; n <= kMax; ++n) {
    const std::span<void** const> cellules(toutes.data(), n);
    for (std::uint32_t ecrites = 0; ecrites < (1u << n); ++ecrites) {
      const auto ecrire = [&](std::uint32_t ajout) {
        for (std::size_t k = 0; k < n; ++k)
          if ((ecrites >> k & 1u) != 0) {
            const std::uint32_t v = 100 + static_cast<std::uint32_t>(k) + ajout;
            ASSERT_TRUE(TypeQo::Modifier(tables[k], 1, &v));
          }
      };
      std::array<TTransactionQo, kMax> couches{};
      std::size_t finies = 99;
      // Committed: the outermost layers end, the written values stay.
      ASSERT_EQ(DebuterTransactionsQo(cellules, couches.data()), n);
      ecrire(1000);
      ValiderTransactionsQo(std::span<const TTransactionQo>(couches.data(), n), finies);
      EXPECT_EQ(finies, n) << n << " " << ecrites;
      for (std::size_t k = 0; k < n; ++k) {
        const bool ecrite = (ecrites >> k & 1u) != 0;
        EXPECT_EQ(valeur(tables[k], 1), 100 + k + (ecrite ? 1000 : 0)) << n << " " << ecrites << " " << k;
        EXPECT_EQ(TypeQo::Etat(tables[k])->DebutsEnAttente, 0u) << n << " " << ecrites << " " << k;
        EXPECT_EQ(TypeQo::Etat(tables[k])->CoucheSauvee, nullptr) << n << " " << ecrites << " " << k;
      }
      ecrire(0);
      ASSERT_FALSE(HasFailure());

      // Rolled back, the copy back of the last written table refused.
      ASSERT_EQ(DebuterTransactionsQo(cellules, couches.data()), n);
      ecrire(2000);
      std::size_t derniere = n;  // the last written, n when none is
      for (std::size_t k = 0; k < n; ++k)
        if ((ecrites >> k & 1u) != 0) derniere = k;
      const std::span<const TTransactionQo> ouvertes(couches.data(), n);
      if (derniere == n) {
        AnnulerTransactionsQo(ouvertes, finies);
        EXPECT_EQ(finies, n) << n;
      } else {
        valeurRefusee = 100 + static_cast<std::uint32_t>(derniere);
        EXPECT_THROW(AnnulerTransactionsQo(ouvertes, finies), std::runtime_error);
        valeurRefusee = 0;
        EXPECT_EQ(finies, n - 1 - derniere) << n << " " << ecrites;
        for (std::size_t k = 0; k < n; ++k) {
          const bool laissee = k <= derniere;
          const bool ecrite = (ecrites >> k & 1u) != 0;
          EXPECT_EQ(TypeQo::Etat(tables[k])->DebutsEnAttente, laissee && !ecrite ? 1u : 0u)
              << n << " " << ecrites << " " << k;
          EXPECT_EQ(TypeQo::Etat(tables[k])->CoucheSauvee != nullptr, laissee && ecrite)
              << n << " " << ecrites << " " << k;
        }
        AnnulerTransactionsQo(std::span<const TTransactionQo>(couches.data(), derniere + 1), finies);
        EXPECT_EQ(finies, derniere + 1) << n << " " << ecrites;
      }
      for (std::size_t k = 0; k < n; ++k) {
        EXPECT_EQ(valeur(tables[k], 1), 100 + k) << n << " " << ecrites << " " << k;
        EXPECT_EQ(TypeQo::Etat(tables[k])->DebutsEnAttente, 0u) << n << " " << ecrites << " " << k;
        EXPECT_EQ(TypeQo::Etat(tables[k])->CoucheSauvee, nullptr) << n << " " << ecrites << " " << k;
      }
      ASSERT_FALSE(HasFailure()) << n << " " << ecrites;
    }
  }
  for (void*& t : tables) TypeQo::DetruireTable(t);
}

namespace {
// The records of a table as (number, value), by number.
std::vector<std::pair<std::uint32_t, std::uint32_t>> contenu(const void* t) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> c;
  if (t == nullptr) return c;
  ParcourirArticlesEnPlace(t, [&c](std::uint32_t n, const void* a) {
    std::uint32_t v = 0;
    std::memcpy(&v, a, sizeof v);
    c.emplace_back(n, v);
  });
  return c;
}
}  // namespace

// A level whose layers are begun at each table's first change answers as one whose layers were
// all begun at its opening: the same random run of openings, changes (insertions,
// modifications, deletions, emptyings) and commits or rollbacks of the innermost level, on two
// copies of four cells (a table held by two cells, one cell filled while levels are open, that
// only the levels opened after cover), leaves the same records after each step. A table only
// read is given no layer.
TEST(QoCouches, UnNiveauDebuteAuPremierChangementDeChaqueTableFinitCommeUnNiveauDebuteALOuverture) {
  struct TMonde {
    std::array<void*, 3> tables{};
    void* tardive = nullptr;
    std::vector<void**> cellules;
  };
  TMonde avance, paresseux;
  for (TMonde* m : {&avance, &paresseux}) {
    for (void*& t : m->tables) TypeQo::CreerTable(t, 0, sizeof(std::uint32_t), 0);
    m->cellules = {&m->tables[0], &m->tables[1], &m->tardive, &m->tables[0], &m->tables[2]};
  }
  std::vector<std::vector<TTransactionQo>> couchesAvancees;
  std::vector<std::unique_ptr<TNiveauCouchesQo>> niveaux;
  std::uint32_t graine = 12345;
  const auto tirer = [&graine](std::uint32_t n) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 16) % n;
  };
  const auto table = [](TMonde& m, std::uint32_t k) { return k < 3 ? m.tables[k] : m.tardive; };
  for (int pas = 0; pas < 4000; ++pas) {
    const std::uint32_t choix = tirer(16);
    if (choix < 3 && niveaux.size() < 4) {
      couchesAvancees.emplace_back(avance.cellules.size());
      couchesAvancees.back().resize(DebuterTransactionsQo(avance.cellules, couchesAvancees.back().data()));
      niveaux.push_back(std::make_unique<TNiveauCouchesQo>());
      niveaux.back()->Ouvrir(paresseux.cellules);
      for (std::uint32_t k = 0; k < 4; ++k)
        if (table(avance, k) != nullptr)
          EXPECT_TRUE(niveaux.back()->Couvre(table(paresseux, k))) << pas << " " << k;
    } else if (choix < 6 && !niveaux.empty()) {
      std::size_t finies = 0;
      if (choix == 3) {
        ValiderTransactionsQo(couchesAvancees.back(), finies);
        niveaux.back()->Valider();
      } else {
        AnnulerTransactionsQo(couchesAvancees.back(), finies);
        niveaux.back()->Annuler();
      }
      EXPECT_FALSE(niveaux.back()->Ouvert());
      couchesAvancees.pop_back();
      niveaux.pop_back();
    } else if (choix == 6 && avance.tardive == nullptr) {
      TypeQo::CreerTable(avance.tardive, 0, sizeof(std::uint32_t), 0);
      TypeQo::CreerTable(paresseux.tardive, 0, sizeof(std::uint32_t), 0);
    } else {
      const std::uint32_t k = tirer(4);
      const std::uint32_t genre = tirer(20);
      const std::uint32_t v = tirer(1000);
      const std::uint32_t n = 1 + tirer(8);
      for (TMonde* m : {&avance, &paresseux}) {
        void* t = table(*m, k);
        if (t == nullptr) continue;
        if (genre == 0)
          TypeQo::Vider(t);
        else if (genre < 8)
          TypeQo::AjouterDepuisTampon(t, &v);
        else if (genre < 15)
          TypeQo::Modifier(t, n, &v);
        else if (genre < 18)
          TypeQo::Supprimer(t, n);
        else
          static_cast<void>(contenu(t));
      }
    }
    for (std::uint32_t k = 0; k < 4; ++k)
      ASSERT_EQ(contenu(table(avance, k)), contenu(table(paresseux, k))) << pas << " " << k;
    // The layers begun: tables the level covers, in the order of the tables it covers.
    if (!niveaux.empty()) {
      const auto debutees = niveaux.back()->Debutees();
      for (std::size_t i = 0; i < debutees.size(); ++i) {
        EXPECT_TRUE(niveaux.back()->Couvre(debutees[i].second)) << pas;
        if (i > 0) EXPECT_LT(debutees[i - 1].first, debutees[i].first) << pas;
      }
    }
  }
  while (!niveaux.empty()) {
    std::size_t finies = 0;
    AnnulerTransactionsQo(couchesAvancees.back(), finies);
    niveaux.back()->Annuler();
    couchesAvancees.pop_back();
    niveaux.pop_back();
  }
  for (TMonde* m : {&avance, &paresseux}) {
    for (std::uint32_t k = 0; k < 4; ++k) {
      EXPECT_EQ(TypeQo::Etat(table(*m, k))->DebutsEnAttente, 0u);
      EXPECT_EQ(TypeQo::Etat(table(*m, k))->CoucheSauvee, nullptr);
    }
    for (void*& t : m->tables) TypeQo::DetruireTable(t);
    TypeQo::DetruireTable(m->tardive);
  }
}

// A table only read while levels are open is given no begin; one first changed in the inner
// level is given the begins of both (the outer one's first), one changed in the outer level
// after the inner one ended is given the outer one's begin then; a rollback of each gives back
// the records as they were at its opening.
TEST(QoCouches, LesDebutsSontDonnesAuPremierChangementPourChaqueNiveauOuvert) {
  std::array<void*, 2> tables{};
  for (void*& t : tables) {
    TypeQo::CreerTable(t, 0, sizeof(std::uint32_t), 0);
    const std::uint32_t v = 1;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(t, &v), 0u);
  }
  const std::vector<void**> cellules{&tables[0], &tables[1]};
  for (const bool validerInterieur : {false, true}) {
    SCOPED_TRACE(validerInterieur);
    TNiveauCouchesQo exterieur, interieur;
    exterieur.Ouvrir(cellules);
    interieur.Ouvrir(cellules);
    EXPECT_EQ(valeur(tables[1], 1), 1u);
    EXPECT_EQ(TypeQo::Etat(tables[1])->DebutsEnAttente, 0u);
    const std::uint32_t deux = 2, trois = 3, quatre = 4;
    ASSERT_TRUE(TypeQo::Modifier(tables[0], 1, &deux));
    EXPECT_EQ(interieur.Debutees().size(), 1u);
    EXPECT_EQ(exterieur.Debutees().size(), 1u);
    ASSERT_TRUE(TypeQo::Modifier(tables[0], 1, &trois));
    if (validerInterieur)
      interieur.Valider();
    else
      interieur.Annuler();
    EXPECT_EQ(valeur(tables[0], 1), validerInterieur ? 3u : 1u);
    ASSERT_TRUE(TypeQo::Modifier(tables[1], 1, &quatre));
    ASSERT_NE(TypeQo::AjouterDepuisTampon(tables[0], &quatre), 0u);
    EXPECT_EQ(exterieur.Debutees().size(), 2u);
    exterieur.Annuler();
    for (void* t : tables) {
      EXPECT_EQ(contenu(t), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 1}}));
      EXPECT_EQ(TypeQo::Etat(t)->DebutsEnAttente, 0u);
      EXPECT_EQ(TypeQo::Etat(t)->CoucheSauvee, nullptr);
    }
  }
  for (void*& t : tables) TypeQo::DetruireTable(t);
}

// A level opened again, the same object over the same run of cells, covers the tables the cells
// hold at this opening: for every run of up to seventeen cells (each holding its own table,
// every third one empty) and every cell of it given another table, emptied, or filled, the
// level covers the new table and no longer the one taken out, and a change of each table it
// covers begins it at its place among the tables covered; a run opened again unchanged covers
// the same. Rolled back, every table keeps its one record.
TEST(QoCouches, UnNiveauRouvertCouvreLesTablesQueSesCellulesTiennentALaReouverture) {
  constexpr std::size_t maxCellules = 17;
  std::array<void*, maxCellules + 1> tables{};  // the last: the table put in a cell
  for (void*& t : tables) {
    TypeQo::CreerTable(t, 0, sizeof(std::uint32_t), 0);
    const std::uint32_t v = 1;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(t, &v), 0u);
  }
  void* const nouvelle = tables[maxCellules];
  const auto ouvrirEtVerifier = [&](TNiveauCouchesQo& niveau, const std::vector<void*>& tenues, const char* quand) {
    std::vector<void**> cellules;
    std::vector<void*> copie = tenues;  // the cells: written between the openings only
    for (void*& c : copie) cellules.push_back(&c);
    niveau.Ouvrir(cellules);
    std::vector<std::pair<std::uint32_t, void*>> attendues;
    for (void* t : tenues)
      if (t != nullptr) attendues.emplace_back(static_cast<std::uint32_t>(attendues.size()), t);
    for (void* t : tables)
      EXPECT_EQ(niveau.Couvre(t), std::ranges::find(tenues, t) != tenues.end()) << quand;
    // Changed from the last to the first: each begin is placed by its table's place.
    for (auto it = attendues.rbegin(); it != attendues.rend(); ++it) {
      const std::uint32_t v = 2;
      ASSERT_TRUE(TypeQo::Modifier(it->second, 1, &v));
    }
    const auto debutees = niveau.Debutees();
    const std::vector<std::pair<std::uint32_t, void*>> donnees(debutees.begin(), debutees.end());
    EXPECT_EQ(donnees, attendues) << quand;
    niveau.Annuler();
    for (void* t : tables) {
      EXPECT_EQ(contenu(t), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 1}})) << quand;
      EXPECT_EQ(TypeQo::Etat(t)->DebutsEnAttente, 0u) << quand;
    }
  };
  for (std::size_t n = 0; n <= maxCellules; ++n) {
    std::vector<void*> depart(n);
    for (std::size_t i = 0; i < n; ++i) depart[i] = i % 3 == 2 ? nullptr : tables[i];
    for (std::size_t p = 0; p < n; ++p) {
      for (int genre = 0; genre < 2; ++genre) {
        if (genre == 1 && depart[p] == nullptr) continue;  // an empty cell is only filled
        std::vector<void*> apres = depart;
        apres[p] = genre == 0 && depart[p] != nullptr ? nullptr : nouvelle;
        SCOPED_TRACE(testing::Message() << n << " cells, cell " << p << (apres[p] == nullptr ? " emptied" : " given a table"));
        TNiveauCouchesQo niveau;
        ouvrirEtVerifier(niveau, depart, "first opening");
        ouvrirEtVerifier(niveau, apres, "after the change");
        ouvrirEtVerifier(niveau, apres, "unchanged");
        ouvrirEtVerifier(niveau, depart, "back");
        ASSERT_FALSE(HasFailure());
      }
    }
  }
  for (void*& t : tables) TypeQo::DetruireTable(t);
}
