#include "kernel/ArrayOfItemInfoAcces.h"

#include "kernel/Article.h"

namespace brevanor {

BV_DEFINIR_TABLEAU(ItemInfoAcces, TMethodesItemInfoAcces)

namespace {
std::string_view NomDe(const TClasse* c) { return c != nullptr ? c->Nom() : std::string_view(); }
}  // namespace

TypeItemInfoAcces TMethodesItemInfoAcces::Vide() { return {&TArticle::ClasseStatique(), MaxInt, nullptr}; }

std::int8_t TMethodesItemInfoAcces::Comparer(const TypeItemInfoAcces& a, const TypeItemInfoAcces& b, std::int32_t,
                                             TObject*) {
  const int c = platform::ComparerNomsAscii(NomDe(a.ClasseArticle), NomDe(b.ClasseArticle));
  if (c != 0) return static_cast<std::int8_t>(c < 0 ? -1 : 1);
  const auto x = static_cast<std::uint32_t>(a.NumeroChamp);
  const auto y = static_cast<std::uint32_t>(b.NumeroChamp);
  return x < y ? -1 : (x > y ? 1 : 0);
}

void TMethodesItemInfoAcces::Ecrire(const TypeItemInfoAcces& e, IFormatter* f, const TClasseFormatSerialisationMeta*) {
  f->EcrireChaine(NomDe(e.ClasseArticle));
  f->EcrireEntier(e.NumeroChamp);
}

TypeItemInfoAcces TMethodesItemInfoAcces::Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
  TypeItemInfoAcces e;
  std::string nom;
  f->LireChaine(nom);
  e.ClasseArticle = TGestionnaireNomsDeClasse::Trouver(nom);
  f->LireEntier(e.NumeroChamp);
  return e;
}

std::string TMethodesItemInfoAcces::Tracer(const TypeItemInfoAcces& e, bool, TCustomTraceur* traceur) {
  return TracerBlocElement(traceur, "TypeItemInfoAcces", [&](TCustomTraceur* t) {
    return t->EcrireValeur("ClasseArticle", std::string(NomDe(e.ClasseArticle))) +
           t->EcrireValeur("NumeroChamp", std::to_string(e.NumeroChamp));
  });
}

}  // namespace brevanor
