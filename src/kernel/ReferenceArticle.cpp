/*
 * Gives article references what arrays and parameters need of a value: copying, comparing, tracing
 * and text. The position and the table identify an article; the interface slot is left out of
 * array copies and of comparisons. Text and traces are asked of the table, so a null reference is
 * caught first and gives an empty string.
 */
#include "kernel/ReferenceArticle.h"

#include "kernel/CustomTable.h"
#include "platform/Conversion.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TParametreReferenceArticle, TCustomParametre, TParametreReferenceArticle::TMeta)
BV_DEFINIR_TABLEAU(ReferenceArticle, TMethodesReferenceArticle)
BV_DEFINIR_CLASSE(TArticleEtReference, TObjetTemporaire)

namespace {

template <class T>
std::int8_t Ordre(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

std::string TParametreReferenceArticle::TracerProprietes(TCustomTraceur* traceur) {
  if (!TraceActive || EstReferenceNulle(Valeur)) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->Debut("Parametre", LibelleType());
  r += traceur->EcrireValeur("Table", Valeur.Table->Tracer(false, traceur));
  r += traceur->EcrireValeur("IndiceArticle", std::to_string(Valeur.Position));
  r += traceur->Fin("Parametre");
  return r;
}

// ---------------------------------------------------------------------------
// Element hooks

void TMethodesReferenceArticle::Copier(const TypeReferenceArticle& valeur, TypeReferenceArticle& copie) {
  copie.Position = valeur.Position;
  copie.Table = valeur.Table;
}

void TMethodesReferenceArticle::Copier(const TypeReferenceArticle& valeur, TypeReferenceArticle& copie,
                                       TCustomParametre*) {
  Copier(valeur, copie);
}

std::int8_t TMethodesReferenceArticle::Comparer(const TypeReferenceArticle& a, const TypeReferenceArticle& b,
                                                std::int32_t, TObject* parametre) {
  if (parametre == nullptr) {
    // This order gives 0 only for the same position in the same table. Table addresses may change
    // from run to run, so it suits searching but is not a lasting order.
    const std::int8_t t = Ordre(reinterpret_cast<std::uintptr_t>(a.Table), reinterpret_cast<std::uintptr_t>(b.Table));
    if (t != 0) return t;
    // Taken as unsigned, a position of -1 counts as 4294967295 and sorts last within its table.
    return Ordre(static_cast<std::uint32_t>(a.Position), static_cast<std::uint32_t>(b.Position));
  }
  auto* p = dynamic_cast<TParametreInteger*>(parametre);
  if (p == nullptr) throw platform::EConversionInvalide();
  const std::int32_t n = p->GetValeur();
  // When column n cannot be read on both sides, only the presence of a table counts: an article
  // with a table comes after one without, and two with tables are equal.
  if (a.Table == nullptr || b.Table == nullptr || n < 0 || n >= a.Table->NombreChamps() ||
      n >= b.Table->NombreChamps())
    return Ordre(a.Table != nullptr, b.Table != nullptr);
  // The articles may be in two tables, so each side uses its own column n; the column of b does
  // the comparing and receives that of a.
  return b.Table->Champ(n)->ComparerPositions(a.Table->Champ(n), a.Position, b.Position, 0, nullptr);
}

std::string TMethodesReferenceArticle::Tracer(const TypeReferenceArticle& e, bool detaille, TCustomTraceur* traceur) {
  if (EstReferenceNulle(e)) return {};
  if (detaille) return e.Table->TracerArticle(e.Position, true, traceur);
  if (traceur == nullptr) traceur = TraceurParDefaut();
  std::string r = traceur->Debut("classe", "_DATA_CLASS_METHODS_");
  traceur->SetNiveau(traceur->GetNiveau() + 1);
  r += traceur->EcrireValeur("IndiceArticle", std::to_string(e.Position));
  r += traceur->EcrireValeur("Table", e.Table->Tracer(false, traceur));
  traceur->SetNiveau(traceur->GetNiveau() - 1);
  r += traceur->Fin("classe");
  return r;
}

std::string TMethodesReferenceArticle::EnTexte(const TypeReferenceArticle& e) {
  if (EstReferenceNulle(e)) return {};
  return e.Table->ArticleEnTexte(e.Position);
}

// ---------------------------------------------------------------------------
// TArticleEtReference

void TArticleEtReference::SetReference(const TypeReferenceArticle& reference) {
  // An equal table and position leave the held reference untouched, even if the interface differs.
  if (reference.Table != Reference.Table || reference.Position != Reference.Position) Reference = reference;
}

void InitialiserReferenceArticle() { EnregistrerClasse(TParametreReferenceArticle::ClasseStatique()); }

}  // namespace brevanor
