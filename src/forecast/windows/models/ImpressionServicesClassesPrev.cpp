// The print lines of the services of forecast classes over the service list's logic.
#include "forecast/windows/models/ImpressionServicesClassesPrev.h"

#include <algorithm>
#include <cmath>

#include "forecast/windows/models/ServicesClassePrevListe.h"
#include "kernel/Traduire.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/ServicesClassePrev.h"

namespace brevanor {

namespace {

using G = TGenreLigneServicesPrevImp;

std::string spiCoupe(std::string t, std::size_t longueur) {
  if (t.size() > longueur) t.resize(longueur);
  return t;
}

std::string spiTraduire(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t.empty() ? std::string(cle) : t;
}

// Builds the lines class by class into R. Page positions are not stored: they follow from the
// number of lines modulo L, so every printed line, fillers included, has to go through Ajouter. L
// is kept at 1 or more because it is used as a divisor.
class TConstructeur {
 public:
  TConstructeur(TNetBase* base, const TOptionsServicesPrevImp& options, std::size_t l)
      : Base(base), Options(options), L(std::max<std::size_t>(l, 1)) {}

  // Writes one class and then the space after it; derniere tells that no class follows, so that no
  // separating space is added unless each class has its own page.
  void Bloc(std::uint32_t classe, bool derniere) {
    Entete(classe, false);
    TInfosAffichageServiceClassePrev services(Base, nullptr);
    services.SetTri(0);
    services.SetClassePrev(classe);
    if (services.NombreLignes() == 0) {
      Ajouter(G::AucunService);
    } else {
      Titres();
      for (std::size_t p = 1; p <= services.NombreLignes(); ++p) Service(classe, services, *services.Ligne(p));
    }
    const std::size_t reste = L - R.Lignes.size() % L;  // L when the page is exactly full
    if (Options.UneClasseParPage) {
      if (reste != L) Bourrer(reste);
    } else if (!derniere) {
      // With 4 lines or fewer left, the page is filled and the next class starts on a new one.
      // With 5 left, one blank line leaves 4, just enough for the two heading lines, the titles
      // and one service. On pages of 40, 37 lines used add 3 fillers and 30 used add 1.
      if (reste != L) Bourrer(reste <= 4 ? reste : 1);
    }
  }

  TLignesServicesPrevImp R;

 private:
  // The reference is valid until the next Ajouter, which may move the lines, so callers fill a
  // line before adding another.
  TLigneServicesPrevImp& Ajouter(G genre) {
    TLigneServicesPrevImp l;
    l.Numero = static_cast<std::uint32_t>(R.Lignes.size() + 1);
    l.Genre = genre;
    R.Lignes.push_back(std::move(l));
    return R.Lignes.back();
  }
  void Bourrer(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) Ajouter(G::Bourrage);
  }
  // suite marks a heading repeated in the middle of a class; the mark is added to the level text
  // before that text is cut to its field.
  void Entete(std::uint32_t classe, bool suite) {
    TLigneServicesPrevImp& e = Ajouter(G::Entete);
    e.NomClasse = spiCoupe(TClassePrev::Nom(Base, classe), 16);
    e.MEFClasse = spiCoupe(TClassePrev::ListeMEF(Base, classe), 30);
    e.EffectifClasse = spiCoupe(std::to_string(TClassePrev::Effectif(Base, classe)), 15);
    std::string niveau = TClassePrev::LibelleNiveau(Base, classe);
    if (suite) niveau += "  (" + spiTraduire("WinImpConstSuite") + ")";
    e.NiveauClasse = spiCoupe(niveau, 15);
    // This filler has to be a real line so that the page count stays right, and it comes after e
    // is filled because adding it may invalidate e.
    Ajouter(G::Bourrage);  // the heading is two lines high
  }
  void Titres() {
    TLigneServicesPrevImp& t = Ajouter(G::Titres);
    t.Matiere = spiCoupe(spiTraduire("WinAffServiceClassePrevTitreColMatiere"), 30);
    t.Modalite = spiCoupe(spiTraduire("WinAffServiceClassePrevTitreColModaliteDElection"), 2);
    t.Discipline = spiCoupe(spiTraduire("WinAffServiceClassePrevTitreColDiscipline"), 30);
    t.Effectif = spiCoupe(spiTraduire("WinAffServiceClassePrevTitreColEffectif"), 15);
    t.DureeClasse = spiCoupe(spiTraduire("WinAffServiceClassePrevTitreColDureeClasse"), 15);
    t.DureeReduite = spiCoupe(spiTraduire("WinAffServiceClassePrevTitreColDureeReduite"), 15);
    t.DureeDedoublee = spiCoupe(spiTraduire("WinAffServiceClassePrevTitreColDureeDedoublee"), 15);
    t.Ponderation = spiCoupe(spiTraduire("WinAffServiceClassePrevTitreColPonderation"), 15);
    t.EffectifReduit = spiCoupe(spiTraduire("WinAffServiceClassePrevTitreColEffectifReduit"), 15);
    t.DureeEleve = spiCoupe(spiTraduire("WinAffServiceClassePrevTitreColDureeEleve"), 15);
  }
  void Service(std::uint32_t classe, const TInfosAffichageServiceClassePrev& services,
               const TLigneServiceClassePrev& ligne) {
    TypeServiceClassePrev s;
    // Services that cannot be read or are filtered out leave before the page test, so they neither
    // use a line nor cause a repeated heading.
    if (!TServicesClassePrev::Lire(Base, ligne.Service, s)) return;
    if (s.Desactive != 0 && !Options.AvecServicesDesactives) return;
    // A new page: the heading and the titles again.
    if (R.Lignes.size() > 1 && R.Lignes.size() % L == 0) {
      Entete(classe, true);
      Titres();
    }
    TLigneServicesPrevImp& l = Ajouter(G::Service);
    l.Actif = s.Desactive == 0;
    l.Fils = !ligne.EstPere();
    l.AvecFils = ligne.AvecFils;
    l.Matiere = spiCoupe(services.TexteCellule(ligne, ColSCPMatiere), 30);
    // A line with children shows only its subject; its other fields stay empty.
    if (!l.AvecFils) {
      l.Modalite = spiCoupe(services.TexteCellule(ligne, ColSCPModalite), 2);
      l.Discipline = spiCoupe(services.GetDiscipline(ligne), 30);
      l.EffectifEnRouge = services.EffectifEnRouge(ligne);
      l.Effectif = spiCoupe(services.TexteCellule(ligne, ColSCPEffectif), 15);
      l.DureeClasse = spiCoupe(services.TexteCellule(ligne, ColSCPDureeClasse), 15);
      l.DureeReduite = spiCoupe(services.TexteCellule(ligne, ColSCPDureeReduite), 15);
      l.DureeDedoublee = spiCoupe(services.TexteCellule(ligne, ColSCPDureeDedoublee), 15);
      l.Ponderation = spiCoupe(services.TexteCellule(ligne, ColSCPPonderation), 15);
      l.EffectifReduit = spiCoupe(services.TexteCellule(ligne, ColSCPEffectifReduit), 15);
      l.DureeEleve = spiCoupe(services.TexteCellule(ligne, ColSCPDureeEleve), 15);
    }
    // The lengths are measured on the texts already cut, so they are at most 30, and the titles do
    // not count. LargeursServicesClassesPrev takes these two maxima to size its columns.
    if (!l.Fils) {
      R.PlusLongueMatiere = std::max(R.PlusLongueMatiere, l.Matiere.size());
      R.PlusLongueDiscipline = std::max(R.PlusLongueDiscipline, l.Discipline.size());
    }
  }

  TNetBase* Base;
  TOptionsServicesPrevImp Options;
  std::size_t L;
};

}  // namespace

TLignesServicesPrevImp LignesServicesClassesPrev(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                                 const TOptionsServicesPrevImp& options, std::size_t lignesParPage) {
  // The missing classes are removed first so that the last one passed to Bloc is really the last
  // printed, which decides the spacing after it. The order given by the caller is kept.
  std::vector<std::uint32_t> existantes;
  for (const std::uint32_t c : classes)
    if (TClassePrev::Existe(base, c)) existantes.push_back(c);
  TConstructeur c(base, options, lignesParPage);
  for (std::size_t i = 0; i < existantes.size(); ++i) c.Bloc(existantes[i], i + 1 == existantes.size());
  // A member is not moved implicitly on return, so the explicit move avoids copying all the lines.
  return std::move(c.R);
}

// Nombre appears five times, six with the weighting; this must agree with the factor p + 5 used in
// LargeursServicesClassesPrev.
std::vector<int> TLargeursServicesPrevImp::Colonnes(bool avecModalite, bool avecPonderation) const {
  std::vector<int> c{Activation, Matiere};
  if (avecModalite) c.push_back(Modalite);
  c.insert(c.end(), {Discipline, Effectif, Nombre, Nombre, Nombre});
  if (avecPonderation) c.push_back(Nombre);
  c.insert(c.end(), {Nombre, Nombre});
  return c;
}

// Starts from the widths the texts ask for, then either shrinks the columns to the page or spreads
// the surplus over the numeric ones. Fractions are dropped at each step, so the columns may fall
// slightly short of the page.
TLargeursServicesPrevImp LargeursServicesClassesPrev(double z, double chiffre, double w, std::size_t plusLongueMatiere,
                                                     std::size_t plusLongueDiscipline, bool avecPonderation,
                                                     bool avecModalite, bool noirEtBlanc) {
  const int p = avecPonderation ? 1 : 0, m = avecModalite ? 1 : 0;
  TLargeursServicesPrevImp l;
  l.Nombre = static_cast<int>(std::floor(6 * chiffre));
  l.Effectif = static_cast<int>(std::floor(5 * chiffre));
  l.Modalite = static_cast<int>(std::floor(2.5 * w));
  l.Matiere = static_cast<int>(std::floor(0.7 * static_cast<double>(plusLongueMatiere) * w));
  l.Discipline = static_cast<int>(std::floor(0.7 * static_cast<double>(plusLongueDiscipline) * w));
  l.Activation = static_cast<int>(std::floor(noirEtBlanc ? 0.7 * 7 * w : 1.7 * w));
  const double total = (p + 5) * l.Nombre + l.Effectif + m * l.Modalite + l.Activation + l.Matiere + l.Discipline;
  if (z < total) {
    // Each numeric column gets at most an equal share of the page. With z = 1100 and both options,
    // the share is 1100 / 11 = 100; in colour, headcount, mode and activation then take 66 each,
    // and 1100 - 600 - 198 = 302 is split into 151 and 151.
    l.Nombre = std::min(l.Nombre, static_cast<int>(std::floor(z / (m + p + 9))));
    l.Effectif = static_cast<int>(l.Nombre / 1.5);
    l.Modalite = static_cast<int>(l.Nombre / 1.5);
    l.Activation = noirEtBlanc ? l.Nombre : l.Effectif;
    // Subject and discipline take what is left whatever their texts need; subtracting the
    // discipline from the rest gives the odd unit to the subject.
    const double reste = z - (p + 5) * l.Nombre - l.Effectif - m * l.Modalite - l.Activation;
    l.Discipline = static_cast<int>(reste / 2);
    l.Matiere = static_cast<int>(reste - l.Discipline);
  } else if (z > total) {
    // There are at most six numeric columns, so a sixth of the surplus for each cannot overrun the
    // page: 60 to spare widens each by 10.
    l.Nombre += static_cast<int>((z - total) / 6);
  }
  // A page too narrow for even the smallest columns leaves them empty, never negative.
  for (int* v : {&l.Activation, &l.Matiere, &l.Modalite, &l.Discipline, &l.Effectif, &l.Nombre}) *v = std::max(0, *v);
  return l;
}

}  // namespace brevanor
