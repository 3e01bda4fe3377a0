#pragma once
#include <memory>
// Product base-file inputs: a product base (number 3) with one product table, whose file is
// read by the product's control object (the settings record in "PARAM", the tables' bodies,
// the journal replayed by the product table), and the images that seed the corpus.
#include <vector>

#include "../common/FichierVersion10.h"
#include "Bases.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/InfosBase.h"
#include "netbase/NetBaseZoK.h"

namespace fuzz {

struct TBaseZoKFuzz {
  std::unique_ptr<brevanor::TContexteApplication> Contexte = std::make_unique<brevanor::TContexteApplication>();
  brevanor::TPossede<brevanor::TNetBaseZoK> Base;
  brevanor::TNetQoZoK* Table = nullptr;
  brevanor::TPossede<brevanor::TNetControleBaseZoK> Controle;
};

inline TBaseZoKFuzz BaseZoKEssai() {
  using namespace brevanor;
  TBaseZoKFuzz b;
  b.Base = CreerPossede<TNetBaseZoK>(b.Contexte.get(), 3, "/brevanor-fuzz/produit.ZOK");
  b.Contexte->DefinirNumeroBaseCourante(3);
  b.Table = b.Base->DeclarerTable<TNetQoZoK>("ESSAI", 8, RoutinesBase(), true);
  b.Controle = CreerPossede<TNetControleBaseZoK>(b.Base.get(), ".ZOK");
  (void)b.Controle->AjouterDonnee(b.Table);
  // And a table of every declared kind.
  b.Base->DeclarerTablesDe(RegistreGenresTables());
  for (const TDeclarationGenreTable& d : RegistreGenresTables().Declarations())
    if (TCustomNetTable* t = b.Base->TableParNom(d.Nom)) (void)b.Controle->AjouterDonnee(t);
  return b;
}

inline void LireBaseZoK(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  TBaseZoKFuzz b = BaseZoKEssai();
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(donnees, donnees + taille));
  try {
    (void)b.Controle->Lire(&flux);  // warnings are the input's
  } catch (const EExceptionNet&) {
    // the file's own refusal of a malformed input
  }
  b.Controle.reset();
}

// Images: settings and no record, records, records and a journal of changes, a record of
// each declared kind.
inline std::vector<std::vector<std::uint8_t>> ImagesDeBaseZoK() {
  using namespace brevanor;
  std::vector<std::vector<std::uint8_t>> images;
  TBaseZoKFuzz b = BaseZoKEssai();
  b.Base->Infos().PasParJour = 18;
  const auto image = [&] {
    platform::TFluxMemoire flux;
    if (b.Controle->Ecrire(&flux) != nullptr) return std::vector<std::uint8_t>();
    return flux.Octets();
  };
  images.push_back(image());
  for (std::uint32_t v : {10u, 20u, 30u}) {
    TArticleBase a;
    a.Valeur = v;
    std::uint32_t n = 0;
    (void)b.Table->Creer(&a, n);
  }
  images.push_back(image());
  auto* flux = new platform::TFluxMemoire(images.back());
  auto f = CreerPossede<TNetDatabaseFormatter>(flux);
  f->Fichier = b.Controle.get();
  for (std::uint32_t genre : {MA_Creation, MA_Modification, MA_Suppression}) {
    TypeQo::AllerA(b.Table->Curseur(), genre + 1);
    auto c = CreerPossede<TCommandeModificationArticle>(b.Table, genre);
    (void)f->EcrireCommande(c.get());
  }
  images.push_back(flux->Octets());
  delete flux;
  // Settings of later owners in their blocks.
  b.Base->Infos().BlocsReglages[1] = std::vector<std::uint8_t>(280, 1);
  b.Base->Infos().BlocsReglages[4] = std::vector<std::uint8_t>(28, 1);
  images.push_back(image());
  // A record of each declared kind (its references to none).
  for (const TGenreTable* g : GenresEnregistres()) {
    TNetGenre* t = TableDuGenre(b.Base.get(), g->Nom);
    if (t == nullptr) continue;
    std::vector<std::uint8_t> article(g->TailleMemoire, 0);
    std::uint32_t n = 0;
    Liberer(t->Creer(article.data(), n));
  }
  images.push_back(image());
  b.Controle.reset();
  return images;
}

// Files of the version-10 layouts: no block, the test table in two chunks with a free
// record, an unknown table beside it.
inline std::vector<std::vector<std::uint8_t>> ImagesDeBaseVersion10() {
  using namespace brevanor;
  const auto article = [](std::uint32_t ident, std::uint32_t valeur) {
    std::vector<std::uint8_t> o(8, 0);
    test::EcrireU32Version10(o, 0, ident);
    test::EcrireU32Version10(o, 4, valeur);
    return o;
  };
  const auto joindre = [](std::initializer_list<std::vector<std::uint8_t>> parties) {
    std::vector<std::uint8_t> o;
    for (const auto& p : parties) o.insert(o.end(), p.begin(), p.end());
    return o;
  };
  const TVersionLogiciel version = TVersionLogiciel::Nouvelle("ZOK", 11, 0, 0, 3);
  const std::vector<std::uint8_t> libre(8, 0xFF);
  return {
      test::FichierVersion10(version, {}),
      test::FichierVersion10(version, {{"ESSAI", {joindre({article(1, 10), libre, article(2, 20)}), article(3, 30)}}}),
      test::FichierVersion10(version, {{"AUTRE", {article(5, 5)}}, {"ESSAI", {article(1, 1)}}}),
  };
}

}  // namespace fuzz
