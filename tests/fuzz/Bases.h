#pragma once
// Base-file inputs: a base with one small hand-declared table, reading outside bytes as its
// file (header, "PARAM", DATA, CMD replay, then the verification of the same bytes), and
// the base images that seed the corpus.
#include <cstring>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"
#include "platform/Flux.h"

namespace fuzz {

// Memory form: position, ident, value (12 bytes); wire form: ident, value (8).
struct TArticleBase {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Valeur = 0;
};

inline brevanor::TRoutinesNetQo RoutinesBase() {
  using namespace brevanor;
  TRoutinesNetQo r;
  r.ConvertionNetQoToQo = [](const void* reseau, void* memoire, std::int32_t) {
    std::memcpy(static_cast<std::uint8_t*>(memoire) + 4, reseau, 8);
    return true;
  };
  r.ConvertionQoToNetQo = [](const void* memoire, void* reseau, std::int32_t) {
    std::memcpy(reseau, static_cast<const std::uint8_t*>(memoire) + 4, 8);
    return true;
  };
  r.Declaration = [](TNetQo* t) -> TResultat* {
    void*& q = *t->CelluleCurseur();
    TypeQo::CreerTable(q, 0, sizeof(TArticleBase), 2);
    auto& a = *static_cast<TArticleBase*>(q);
    TypeQo::DeclarerIndex(q, 1, 1, 1);
    TypeQo::DeclarerColonneIndex(q, 1, 1, &a.Ident, 4, &ComparerCardinal);
    TypeQo::DeclarerIndex(q, 2, 1, 0);
    TypeQo::DeclarerColonneIndex(q, 2, 1, &a.Position, 4, &ComparerEntierSigne);
    return nullptr;
  };
  r.AllerAIdent = [](TNetQo* t, std::uint32_t ident) {
    static_cast<TArticleBase*>(t->Curseur())->Ident = ident;
    TypeQo::Chercher(t->Curseur(), 1);
    return QoStatut == 1;
  };
  r.AllerAPosition = [](TNetQo* t, std::uint32_t position) {
    static_cast<TArticleBase*>(t->Curseur())->Position = static_cast<std::int32_t>(position);
    TypeQo::Chercher(t->Curseur(), 2);
    return QoStatut == 1;
  };
  return r;
}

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
