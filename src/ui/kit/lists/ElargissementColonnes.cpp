/*
 * Fits column widths in two ways, both working through IColonnesNommees so that they do not depend
 * on the list class. TTableElargissementsColonnes adds a given extra width to the current widths
 * in one pass, by weight and up to each maximum. TRetaillageAutoColonnesListe first resets its
 * columns to the widths of the current width class, then lets multiliste::RetaillerColonnes adjust
 * them step by step through a small adapter.
 */
#include "ui/kit/lists/ElargissementColonnes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Selections.h"

namespace brevanor {

namespace {

class TColonnesListeSkin : public IColonnesNommees {
 public:
  explicit TColonnesListeSkin(TBVSkinListe* liste) : Liste(liste) {}
  bool ColonneVisible(const std::string& nom) const override { return Liste->ColonneVisible(nom); }
  int GetLargeurColonneNommee(const std::string& nom) const override { return Liste->GetLargeurColonneNommee(nom); }
  void SetLargeurColonneNommee(const std::string& nom, int l) override { Liste->SetLargeurColonneNommee(nom, l); }
  int LargeurNecessaire() const override { return Liste->LargeurNecessaire(); }
  int NombreColonnesNommees() const override { return Liste->NombreColonnesNommees(); }

 private:
  TBVSkinListe* Liste;  // not owned
};

// 32-bit integer arithmetic, truncated towards zero.
int elargissementPart(int reste, int poids, int total) {
  // The product is taken in 64 bits, as two int values can overflow 32. The total must not be 0. A
  // rest of 7 with weight 1 of 2 gives 3, and -7 gives -3.
  const std::int64_t d = static_cast<std::int64_t>(reste) * poids / total;
  return static_cast<int>(std::clamp<std::int64_t>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::unique_ptr<IColonnesNommees> ColonnesDe(TBVSkinListe* liste) {
  return std::make_unique<TColonnesListeSkin>(liste);
}

int ClasseLargeurCourante() {
  if (!ContexteKit()) return 1;
  // The clamp keeps the class usable as a table index: callers subtract 1 and read entries 0 to 9.
  return std::clamp<int>(EtatAffichages().DispositionCourante.NiveauLargeur, 1, 10);
}

// --- Sharing extra width ----------------------------------------------------------------------

void TTableElargissementsColonnes::AjouterColonne(const std::string& nom, int poids, int maximum) {
  if (poids == 0) return;
  TypeElargissementColonne e;
  e.Nom = nom;
  e.Poids = poids;
  e.Maximum = maximum;
  e.Rapport = maximum != 0 ? static_cast<double>(maximum) / poids : std::numeric_limits<double>::infinity();
  if (maximum == 0) {
    Entrees.push_back(std::move(e));
    return;
  }
  // Inserts before the first entry whose ratio is not smaller; infinite ratios thus stay last.
  // Repartir relies on this order: columns that reach their maximum soonest are served first, and
  // what they leave goes to the others.
  const auto place = std::find_if(Entrees.begin(), Entrees.end(),
                                  [&](const TypeElargissementColonne& x) { return !(x.Rapport < e.Rapport); });
  Entrees.insert(place, std::move(e));
}

// Example: extra 100, A with weight 1 and maximum 10, B with weight 1, C with weight 2. A's share
// is 25, cut to 10; B gets 90 * 1 / 3 = 30; C gets the last 60. If every shown column reaches its
// maximum, the result is less than the extra.
int TTableElargissementsColonnes::Repartir(IColonnesNommees& liste, int extra) const {
  if (Entrees.empty()) return 0;
  int total = 0;
  // Counts the same columns as the loop below, so that the last shown one has the whole remaining
  // weight and also takes the rounding rest: 10 over three equal weights gives 3, 3 and 4.
  for (const auto& e : Entrees)
    if (liste.ColonneVisible(e.Nom)) total += e.Poids;
  if (total == 0) return 0;
  int reste = extra;
  for (const auto& e : Entrees) {
    if (!liste.ColonneVisible(e.Nom)) continue;
    int d = total != 0 ? elargissementPart(reste, e.Poids, total) : 0;
    if (e.Maximum != 0 && e.Maximum < d) d = e.Maximum;
    liste.SetLargeurColonneNommee(e.Nom, liste.GetLargeurColonneNommee(e.Nom) + d);
    total -= e.Poids;
    reste -= d;
  }
  return extra - reste;
}

int TTableElargissementsColonnes::Repartir(TBVSkinListe* liste, int extra) const {
  if (!liste) return 0;
  TColonnesListeSkin colonnes(liste);
  return Repartir(colonnes, extra);
}

// --- Automatic sizing -------------------------------------------------------------------------

TTableLargeursClasses TableLargeurs(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int c9, int c10) {
  return {c1, c2, c3, c4, c5, c6, c7, c8, c9, c10};
}

TRetaillageAutoInfoColonne::TRetaillageAutoInfoColonne(TRetaillageAutoColonnesListe* proprietaire,
                                                       const std::string& nom, const TTableLargeursClasses& initiales,
                                                       const TTableLargeursClasses& minimums, bool absorbeReste,
                                                       int pas)
    : Nom(nom.substr(0, 30)),
      Initiales(initiales),
      Minimums(minimums),
      Pas(pas),
      AbsorbeReste(absorbeReste),
      Proprietaire(proprietaire) {}

void TRetaillageAutoInfoColonne::Initialiser() {
  Proprietaire->Liste().SetLargeurColonneNommee(Nom, Initiales[static_cast<std::size_t>(ClasseLargeurCourante() - 1)]);
}

// The minimum is compared with the width before the step: at 52 with a minimum of 50 and a step of
// 5, the column goes to 47 and the next shrink is refused.
bool TRetaillageAutoInfoColonne::Ajuster(bool reduire, int pas) {
  if (pas == 0) pas = Pas;
  IColonnesNommees& liste = Proprietaire->Liste();
  const int courante = liste.GetLargeurColonneNommee(Nom);
  if (reduire && courante <= Minimums[static_cast<std::size_t>(ClasseLargeurCourante() - 1)]) return false;
  liste.SetLargeurColonneNommee(Nom, reduire ? courante - pas : courante + pas);
  return true;
}

TRetaillageAutoColonnesListe::TRetaillageAutoColonnesListe(TBVSkinListe* liste) : Colonnes(ColonnesDe(liste)) {}

TRetaillageAutoColonnesListe::TRetaillageAutoColonnesListe(std::unique_ptr<IColonnesNommees> liste)
    : Colonnes(std::move(liste)) {}

TRetaillageAutoColonnesListe::~TRetaillageAutoColonnesListe() {
  for (auto& info : Infos) info.reset();
  Infos.clear();
}

void TRetaillageAutoColonnesListe::AjouterColonne(const std::string& nom, const TTableLargeursClasses& initiales,
                                                  const TTableLargeursClasses& minimums, bool absorbeReste, int pas) {
  // Each entry keeps a raw pointer to this object and reaches the list through it, so the entries
  // must not outlive it.
  Infos.push_back(std::make_unique<TRetaillageAutoInfoColonne>(this, nom, initiales, minimums, absorbeReste, pas));
}

void TRetaillageAutoColonnesListe::Initialiser() {
  for (auto& info : Infos) info->Initialiser();
}

namespace {

// The registered columns of a list as a sizing run sees them.
class TColonnesDeRetaillage final : public multiliste::IColonnesRetaillables {
 public:
  // Holds references only, so it must not outlive the sizing run that creates it.
  TColonnesDeRetaillage(IColonnesNommees& liste, std::vector<std::unique_ptr<TRetaillageAutoInfoColonne>>& infos)
      : Liste(liste), Infos(infos) {}
  std::int64_t Necessaire() const override { return Liste.LargeurNecessaire(); }
  int Nombre() const override { return static_cast<int>(Infos.size()); }
  bool AbsorbeReste(int i) const override { return Infos[static_cast<std::size_t>(i)]->AbsorbeReste; }
  bool Ajuster(int i, bool retrecir, bool unPixel) override {
    // A one-pixel request passes step 1; otherwise 0 selects the column's own step.
    return Infos[static_cast<std::size_t>(i)]->Ajuster(retrecir, unPixel ? 1 : 0);
  }

 private:
  IColonnesNommees& Liste;
  std::vector<std::unique_ptr<TRetaillageAutoInfoColonne>>& Infos;
};

}  // namespace

bool TRetaillageAutoColonnesListe::Retailler(int cible) {
  try {
    // Starting again from the initial widths keeps the result independent of the widths left by an
    // earlier run.
    Initialiser();
    TColonnesDeRetaillage colonnes(*Colonnes, Infos);
    // The count passed covers all named columns of the list, while Nombre gives only the
    // registered ones.
    return multiliste::RetaillerColonnes(colonnes, Colonnes->NombreColonnesNommees(), cible);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace brevanor
