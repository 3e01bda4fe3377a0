#pragma once
// The network table that the network-article target reads against: a base with a table of
// network articles (idents 1 to 3) under a fixed identifier, so that the seeds name it.
#include "netbase/BaseReseau.h"
#include "netbase/TableReseau.h"

namespace fuzz {

inline brevanor::TTableReseau* TableArticlesReseau() {
  using namespace brevanor;
  static TTableReseau* table = [] {
    auto* base = Creer<TBaseReseau>("Fuzz");  // kept for the whole run
    auto* t = dynamic_cast<TTableReseau*>(base->TableOuCreer(TArticleReseau::ClasseStatique()));
    TGestionnaireIdentificationReseau::Retirer(t);
    t->SetIdentifiant(TGUID::Depuis("{6B1C2F3A-0D4E-4F51-9A62-7B8C9DA0B1C2}"));
    (void)TGestionnaireIdentificationReseau::Enregistrer(t);  // 1: a network object
    for (int i = 0; i < 3; ++i) {
      TArticle* a = TArticle::CreerArticleTransitoire(TArticleReseau::ClasseStatique(), nullptr, MaxInt);
      TPossede<TErreur> erreur(a->Creer(t));
      a->Liberer();
    }
    return t;
  }();
  return table;
}

}  // namespace fuzz
