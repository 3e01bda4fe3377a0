#pragma once
// The source base of a merge in tests: a second open base of the test's context (number 8,
// a table of every registered kind, in the test's folder), and records added to it; snapshots of
// a base's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/reference/Contrats.h"
#include "model/reference/Etablissements.h"
#include "model/reference/Sites.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

inline TNetBase* BaseSourceFusion(TContexteApplication& contexte, const std::filesystem::path& dossier) {
  TNetBase* base = Creer<TNetBaseZoK>(&contexte, 8, (dossier / "autre.ZOK").string(), ".ZOK", nullptr, nullptr);
  base->DeclarerTablesDe(RegistreGenresTables());
  return base;
}

// The record added to the table of its kind in the base; its number (the test fails when it
// is refused).
// A record of a test kind standing for a kind now registered is zero-filled to the table's
// size (a teacher or a room then gets a name of its own, "s1", "s2"..., its names being a
// unique key).
inline std::uint32_t AjouterDans(TNetBase* base, const TGenreTable& genre, void* article) {
  std::uint32_t n = 0;
  TNetGenre* table = TableDuGenre(base, genre.Nom);
  if (&table->Genre() == &genre) {
    EXPECT_EQ(table->Creer(article, n), nullptr);
    return n;
  }
  std::vector<std::uint8_t> copie(static_cast<const std::uint8_t*>(article),
                                  static_cast<const std::uint8_t*>(article) + genre.TailleMemoire);
  copie.resize(std::max<std::size_t>(copie.size(), table->Genre().TailleMemoire), 0);
  // A room gets a name of its own, "s1", "s2"..., and the base's default site (made when
  // missing), NombreDOccurences 1 when none.
  if (&table->Genre() == &GenreTableSalle) {
    auto* s = reinterpret_cast<TypeSalle*>(copie.data());
    if (TSite::NumeroSiteParDefaut(base) == 0) {
      TResultatParCode* r = nullptr;
      EXPECT_TRUE(CreerSitesParDefaut(base, &r));
      Liberer(r);
    }
    s->Site = TSite::NumeroSiteParDefaut(base);
    if (s->NombreDOccurences == 0) s->NombreDOccurences = 1;
    for (std::uint32_t i = 1;; ++i) {
      const std::string nom = "s" + std::to_string(i);
      if (TAccesSalles::ChercherParNom(base, nom)) continue;
      EcrireTexteCourt(&s->Nom, LongueurNomSalle, nom);
      break;
    }
  }
  // A kind with an empty article: a stand-in of value 0 is that article (found, or made); a
  // kind whose first unique index is one text (the lists, countries, towns): a label of its own.
  const TGenreTable& reel = table->Genre();
  std::uint32_t valeur = 0;
  if (const std::int32_t c = genre.Champ("Valeur"); c >= 0)
    std::memcpy(&valeur, static_cast<const std::uint8_t*>(article) + genre.Champs[static_cast<std::size_t>(c)].Memoire, 4);
  if (reel.ChampVide >= 0 && valeur == 0) {
    if (const std::uint32_t vide = NumeroVideGenre(table); vide != 0) return vide;
  } else if (&reel != &GenreTableSalle && &reel != &GenreTableProfesseur) {
    const auto index = std::find_if(reel.Index.begin(), reel.Index.end(), [&](const TIndexGenre& i) {
      return i.Unique && reel.Champs[i.Champs[0]].Forme == FormeChamp::Texte;
    });
    if (index != reel.Index.end()) {
      const TChampGenre& c = reel.Champs[index->Champs[0]];
      for (std::uint32_t i = 1;; ++i) {
        const std::string nom = "s" + std::to_string(i);
        std::vector<std::uint8_t> cle(reel.TailleMemoire, 0);
        EcrireTexteCourt(cle.data() + c.Memoire, c.Taille, nom);
        if (table->ChercherCle(index->Numero, cle.data()) != 0) continue;
        EcrireTexteCourt(copie.data() + c.Memoire, c.Taille, nom);
        break;
      }
    }
  }
  if (&table->Genre() == &GenreTableProfesseur) {
    auto* p = reinterpret_cast<TypeProfesseur*>(copie.data());
    for (std::uint32_t i = 1;; ++i) {
      const std::string nom = "s" + std::to_string(i);
      if (TAccesProfesseurs::ChercherNomPrenom(base, nom, "")) continue;
      EcrireTexteCourt(&p->Nom, LongueurNomProfesseur, nom);
      break;
    }
  }
  // An establishment gets a national number of its own ("S1", "S2"...), a contract a code of
  // its own (a letter): both are unique keys.
  if (&table->Genre() == &GenreEtablissement) {
    auto* e = reinterpret_cast<TypeEtablissement*>(copie.data());
    for (std::uint32_t i = 1;; ++i) {
      const std::string numero = "S" + std::to_string(i);
      if (TEtablissement::NumeroDeNumeroRNE(base, numero) != 0) continue;
      EcrireTexteCourt(&e->NumeroRNE, LongueurNumeroRNE, numero);
      break;
    }
  }
  if (&table->Genre() == &GenreContrat) {
    auto* c = reinterpret_cast<TypeContrat*>(copie.data());
    for (char code = 'A'; code <= 'Z'; ++code)
      if (TContrat::NumeroDeCode(base, std::string(1, code)) == 0) {
        EcrireTexteCourt(&c->Code, LongueurCodeContrat, std::string(1, code));
        break;
      }
  }
  EXPECT_EQ(table->Creer(copie.data(), n), nullptr);
  return n;
}

// Merges the source base's tables of those kinds into the base's, in that order (a merge of a
// chosen base unless told otherwise), every table whatever the others gave: the errors of the
// merge; nil when none.
inline TResultat* FusionnerGenres(TNetBase* base, TNetBase* source, std::initializer_list<const TGenreTable*> genres,
                                  std::uint8_t options = 0, TObject* donnees = nullptr, std::uint8_t genre = 1) {
  auto parametres = CreerPossede<TNetParametresFusion>(options, donnees);
  parametres->SetBaseSource(source);
  parametres->SetBaseDestination(base);
  parametres->Genre = genre;
  TResultat* resultat = nullptr;
  for (const TGenreTable* g : genres) {
    // A table answers the errors the merge gathered (handed over here) or a refusal of its own.
    TResultat* r = TCustomNetTable::Fusionner(TableDuGenre(base, g->Nom), TableDuGenre(source, g->Nom), parametres.get());
    parametres->TransfererResultat(resultat);
    if (r != nullptr && r != resultat) TErreur::AjouterA(r, resultat, "Erreur pendant la fusion");
  }
  return resultat;
}

// Every record of every registered kind's table in the base, with its number, as bytes: equal
// snapshots show that an order left the base as it was (sansPositions: the storage positions
// left out, to compare a base with its file read again; genres: only those kinds).
inline std::vector<std::uint8_t> InstantaneGenres(TNetBase* base, bool sansPositions = false,
                                                  std::span<const TGenreTable* const> genres = {}) {
  std::vector<std::uint8_t> octets;
  for (const TGenreTable* g : genres.empty() ? std::span<const TGenreTable* const>(GenresEnregistres()) : genres) {
    TNetGenre* t = TableDuGenre(base, g->Nom);
    if (t == nullptr || t->Curseur() == nullptr) continue;
    std::vector<std::uint8_t> article(g->TailleMemoire);
    for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
      const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 0, p, article.data());
      if (sansPositions) std::fill_n(article.begin(), 4, std::uint8_t{0});  // a base read again places anew
      octets.insert(octets.end(), reinterpret_cast<const std::uint8_t*>(&n), reinterpret_cast<const std::uint8_t*>(&n) + 4);
      octets.insert(octets.end(), article.begin(), article.end());
    }
  }
  return octets;
}

}  // namespace brevanor::test
