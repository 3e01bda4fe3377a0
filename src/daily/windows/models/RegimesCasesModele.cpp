/*
 * Builds lists of articles that can be ticked, each with the number of students using it, and
 * manages their ticks. Disposer uses those counts to choose which cases are directly visible. A
 * choice works on temporary ticks: OuvrirChoix copies the real ones, BasculerChoix changes the
 * copy and FermerChoix writes it back if confirmed. Ranks are positions in Cases, so they are
 * valid only until its order changes.
 */
#include "daily/windows/models/RegimesCasesModele.h"

#include <algorithm>
#include <map>

#include "kernel/Traduire.h"
#include "model/orders/Genres.h"
#include "model/administration/Regimes.h"
#include "model/courses/Eleves.h"
#include "platform/Collation.h"

namespace brevanor {

std::vector<std::size_t> TListeCasesArticles::Disposer(std::size_t visibles) {
  std::stable_sort(Cases.begin(), Cases.end(),
                   [](const TCaseArticle& a, const TCaseArticle& b) { return a.Frequence > b.Frequence; });
  // Visibility must be set while the list is still in frequency order: with counts 5, 9 and 7 and
  // two visible, the cases with 9 and 7 are chosen. The label sort that follows moves the cases,
  // so the ranks are collected after it.
  for (std::size_t i = 0; i < Cases.size(); ++i) Cases[i].Visible = i < visibles;
  TrierParLibelle();
  std::vector<std::size_t> rangs;
  for (std::size_t i = 0; i < Cases.size(); ++i)
    if (Cases[i].Visible) rangs.push_back(i);
  return rangs;
}

void TListeCasesArticles::TrierParLibelle() {
  std::stable_sort(Cases.begin(), Cases.end(), [](const TCaseArticle& a, const TCaseArticle& b) {
    return platform::ComparerTexteLocale(a.LibelleTri, b.LibelleTri) < 0;
  });
}

void TListeCasesArticles::LireCoches(std::vector<std::uint32_t>& articles) const {
  articles.clear();
  for (const TCaseArticle& c : Cases)
    if (c.Coche) articles.push_back(c.Article);
}

void TListeCasesArticles::EcrireCoches(const std::vector<std::uint32_t>& articles) {
  // Replaces all the ticks: a case missing from articles is unticked, and a number with no case is
  // ignored.
  for (TCaseArticle& c : Cases) c.Coche = std::find(articles.begin(), articles.end(), c.Article) != articles.end();
}

std::size_t TListeCasesArticles::NombreCoches() const {
  return static_cast<std::size_t>(std::count_if(Cases.begin(), Cases.end(), [](const TCaseArticle& c) { return c.Coche; }));
}

void TListeCasesArticles::OuvrirChoix() {
  TrierParLibelle();
  for (TCaseArticle& c : Cases) c.CocheTemporaire = c.Coche;
}

void TListeCasesArticles::BasculerChoix(std::size_t rang) {
  if (rang < Cases.size()) Cases[rang].CocheTemporaire = !Cases[rang].CocheTemporaire;
}

bool TListeCasesArticles::FermerChoix(bool valide) {
  // On cancel the real ticks are untouched, and the temporary ones are overwritten at the next
  // opening.
  if (valide)
    for (TCaseArticle& c : Cases) c.Coche = c.CocheTemporaire;
  return valide;
}

namespace {

// The students' count per article of their first schooling block.
std::map<std::uint32_t, std::uint32_t> frequences(TNetBase* base, bool sortie) {
  std::map<std::uint32_t, std::uint32_t> f;
  const std::uint32_t n = TEleve::Nombre(base);
  for (std::uint32_t e = 1; e <= n; ++e) {
    TypeEleve article;
    if (!TEleve::LireArticle(base, e, article)) continue;
    // The map creates a missing entry at 0 before incrementing, so articles used by no student
    // have no entry.
    ++f[sortie ? article.InfosScolarite[0].RegimeSortie : article.InfosScolarite[0].Regime];
  }
  return f;
}

TListeCasesArticles cases(TNetBase* base, bool sortie) {
  TListeCasesArticles l;
  if (base == nullptr) return l;
  const auto f = frequences(base, sortie);
  const std::uint32_t vide = sortie ? TRegimeSortie::NumeroVide(base) : TRegime::NumeroVide(base);
  for (const auto& [texte, numero] : sortie ? TRegimeSortie::RemplirListe(base) : TRegime::RemplirListe(base)) {
    TCaseArticle c;
    c.Article = numero;
    const auto it = f.find(numero);
    c.Frequence = it == f.end() ? 0 : it->second;
    // The empty article gets a translated label but no sort key, which keeps its place independent
    // of the language.
    if (numero == vide) {
      c.Libelle = TraduireOuCle(sortie ? "FicAffPermanenceEleveAucunRegimeSortie" : "FicAffPermanenceEleveAucunRegime");
    } else {
      c.Libelle = sortie ? TRegimeSortie::GetLibelle(base, numero) : texte;
      c.LibelleTri = c.Libelle;
    }
    l.Cases.push_back(std::move(c));
  }
  return l;
}

}  // namespace

TListeCasesArticles CasesRegimes(TNetBase* base) { return cases(base, false); }
TListeCasesArticles CasesRegimesSortie(TNetBase* base) { return cases(base, true); }

}  // namespace brevanor
