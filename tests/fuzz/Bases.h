#pragma once
// Base-file inputs: a base with one small hand-declared table, reading outside bytes as its
// file (header, "PARAM", DATA, CMD replay, then the verification of the same bytes), and
// the base images that seed the corpus.
#include <cstring>
#include <string>
#include <vector>

#include "../common/ArticleDeuxNombres.h"
#include "core/services/Qo.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"
#include "platform/Flux.h"

namespace fuzz {

using TArticleBase = brevanor::test::TArticleDeuxNombres;
inline brevanor::TRoutinesNetQo RoutinesBase() { return brevanor::test::RoutinesDeuxNombres(); }

// A base of number 3, outside any context, with the table "ESSAI".
inline brevanor::TPossede<brevanor::TNetBase> BaseEssai() {
  using namespace brevanor;
  auto base = CreerPossede<TNetBase>(nullptr, 3, "/brevanor-fuzz/essai.ZOK");
  Creer<TNetQo>(base.get(), ".ZOK", "ESSAI", 8, RoutinesBase(), true);
  return base;
}

// The same base with three records (idents 1 to 3, values 10, 20, 30) at their saved positions.
inline brevanor::TPossede<brevanor::TNetBase> BaseAvecArticles() {
  using namespace brevanor;
  auto base = BaseEssai();
  auto* table = static_cast<TNetQo*>(base->DonneeParNom("ESSAI"));
  for (std::uint32_t v : {10u, 20u, 30u}) {
    TArticleBase a;
    a.Valeur = v;
    std::uint32_t n = 0;
    (void)table->Creer(&a, n);
    TArticleBase ecrit;
    TypeQo::LireArticle(table->Curseur(), n, &ecrit);
    ecrit.Position = static_cast<std::int32_t>(8 * v);
    (void)table->Modifier(n, &ecrit);
  }
  return base;
}

// Notifications of that base: a creation, a modification, a deletion.
inline std::vector<std::vector<std::uint8_t>> ImagesDeNotifications() {
  using namespace brevanor;
  const auto reseau = [](std::uint32_t ident, std::uint32_t valeur) {
    std::vector<std::uint8_t> o(8);
    std::memcpy(o.data(), &ident, 4);
    std::memcpy(o.data() + 4, &valeur, 4);
    return o;
  };
  return {TNotificationArticle::Ecrire(MA_Creation, 400, "Nouveau", reseau(4, 40)),
          TNotificationArticle::Ecrire(MA_Modification, 160, "Modifié", reseau(2, 21)),
          TNotificationArticle::Ecrire(MA_Suppression, 240, "Supprimé", {})};
}

inline void LireBase(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  auto base = BaseEssai();
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(donnees, donnees + taille));
  try {
    (void)base->Controle()->Lire(&flux);  // warnings are the input's
  } catch (const EExceptionNet&) {
    // the file's own refusal of a malformed input
  }
  (void)base->Controle()->Verifier(&flux);
}

// Base images: empty, with records, with a journal of changes after the records.
inline std::vector<std::vector<std::uint8_t>> ImagesDeBase() {
  using namespace brevanor;
  std::vector<std::vector<std::uint8_t>> images;
  auto base = BaseEssai();
  auto* table = static_cast<TNetQo*>(base->DonneeParNom("ESSAI"));
  const auto image = [&] {
    platform::TFluxMemoire flux;
    if (base->Controle()->Ecrire(&flux) != nullptr) return std::vector<std::uint8_t>();
    return flux.Octets();
  };
  images.push_back(image());
  for (std::uint32_t v : {10u, 20u, 30u}) {
    TArticleBase a;
    a.Valeur = v;
    std::uint32_t n = 0;
    (void)table->Creer(&a, n);
  }
  images.push_back(image());
  // The journal: a creation, a modification and a deletion appended after the data.
  auto* flux = new platform::TFluxMemoire(images.back());
  auto f = CreerPossede<TNetDatabaseFormatter>(flux);
  f->Fichier = base->Controle();
  for (std::uint32_t genre : {MA_Creation, MA_Modification, MA_Suppression}) {
    TypeQo::AllerA(table->Curseur(), genre + 1);
    auto c = CreerPossede<TCommandeModificationArticle>(table, genre);
    (void)f->EcrireCommande(c.get());
  }
  images.push_back(flux->Octets());
  delete flux;
  return images;
}

}  // namespace fuzz
