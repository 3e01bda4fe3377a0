/*
 * Builds the rows of two choosers, students sharing a typed name and classes, as plain data for a
 * window to show. Both fills clear their rows, walk record numbers taken from a table index, skip
 * records that cannot be read or are filtered out, then sort what is left. Captions, layout and
 * selection afterwards address those rows by position, so a position kept from before a new fill
 * may point at another row.
 */
#include "ui/resources/models/ChoixEleveClasses.h"

#include <algorithm>
#include <unordered_map>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/orders/Genres.h"
#include "model/orders/ParametresModele.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "platform/Casse.h"

namespace brevanor {

void TModeleChoixEleve::Remplir(TNetBase* base) {
  Eleves.clear();
  const std::string cle = platform::MajusculesAnsi(NomCherche);
  for (const std::uint32_t n : NumerosSelonIndex(TEleve::Table(base), 3)) {
    TypeEleve e;
    // The failed read is tested first, so the delegate flag is looked at only on a record that was
    // read.
    if (!TEleve::LireArticle(base, n, e) || e.EstDelegue != 0) continue;
    if (platform::MajusculesAnsi(LireTexteCourt(&e.Nom)) != cle) continue;
    TObjetAffichageEleve o;
    o.Numero = n;
    o.Nom = LireTexteCourt(&e.Nom);
    o.Prenom = LireTexteCourt(&e.Prenom);
    o.DateNaissance = DateCourteDump(e.Date);
    o.Classe = TAccesClasses::GetNom(base, TRelationRessourceEleve::ClasseDEleve(base, n));
    Eleves.push_back(std::move(o));
  }
  // Stable, so students with the same class and first name stay in index order. The comparison is
  // on raw strings and takes case into account, unlike the name filter above.
  std::stable_sort(Eleves.begin(), Eleves.end(), [](const TObjetAffichageEleve& a, const TObjetAffichageEleve& b) {
    return a.Classe != b.Classe ? a.Classe < b.Classe : a.Prenom < b.Prenom;
  });
}

std::string TModeleChoixEleve::Legende(std::size_t i) const {
  if (i >= Eleves.size()) return {};
  const TObjetAffichageEleve& e = Eleves[i];
  return e.Classe + " - " + e.Nom + " " + e.Prenom;
}

std::string TModeleChoixEleve::TexteDate(std::size_t i) const {
  if (i >= Eleves.size() || Eleves[i].DateNaissance.empty()) return {};
  return Formater(TraduireOuCle("FicheZOK_ListeChoixElevesDate"), {Eleves[i].DateNaissance});
}

std::vector<TPlaceBoiteEleve> TModeleChoixEleve::Disposer(int largeurClient, int largeurBarre, int& total) const {
  // With a client width of 300 and a bar of 17, three boxes are 300 wide and four are 283.
  const int largeur = largeurClient - (Eleves.size() > BoitesSansBarre ? largeurBarre : 0);
  std::vector<TPlaceBoiteEleve> places;
  total = 0;
  for (std::size_t i = 0; i < Eleves.size(); ++i) {
    TPlaceBoiteEleve p;
    p.AvecDate = !Eleves[i].DateNaissance.empty();
    p.Haut = total;
    p.Largeur = largeur;
    // A box is 24 high, or 44 with its date line. A dated box followed by an undated one gives
    // tops 0 and 44, and a total of 68.
    p.Hauteur = HauteurLigne * (p.AvecDate ? 2 : 1) + 4;
    total += p.Hauteur;
    places.push_back(p);
  }
  return places;
}

// ---------------------------------------------------------------------------

IServicesChoixClasses*& ServicesChoixClassesProgramme() {
  // Returned by reference so that the program can assign the pointer. A chooser copies it at
  // construction, so a later change does not reach choosers already built.
  static IServicesChoixClasses* services = nullptr;
  return services;
}

std::int32_t TModeleSelectionClasses::Remplir(TNetBase* base) {
  Lignes.clear();
  Vide = TAccesClasses::NumeroVide(base);
  TNetGenre* table = TAccesClasses::Table(base);
  const std::vector<std::uint32_t> parNom = NumerosSelonIndex(table, 3);
  std::unordered_map<std::uint32_t, std::int32_t> rang;
  // Ranks come from the full name order even when the loop below walks index 4, so extracted rows
  // still sort by name. The third name has rank 2 and gets order 200.
  for (std::size_t i = 0; i < parNom.size(); ++i) rang[parNom[i]] = static_cast<std::int32_t>(i);
  const bool rencontres = Services != nullptr && Services->AffichageRencontres();
  for (const std::uint32_t c : UniquementExtraites ? NumerosSelonIndex(table, 4) : parNom) {
    TypeClasse a;
    if (!TAccesClasses::LireArticle(base, c, a)) continue;
    if (c == Vide && !AvecVide) continue;
    if (rencontres && Services->ClasseDansSessionRencontre(c)) continue;
    // The empty class is exempt from the extraction test; AvecVide alone decides on it, just
    // above.
    if (c != Vide && UniquementExtraites && a.EstExtraite == 0) continue;
    Lignes.push_back({c, LireTexteCourt(&a.Nom), rang[c] * 100});
  }
  std::stable_sort(Lignes.begin(), Lignes.end(),
                   [](const TLigneChoixClasse& x, const TLigneChoixClasse& y) { return x.Ordre < y.Ordre; });
  return static_cast<std::int32_t>(Lignes.size());
}

// Resultat is added to and not cleared here, so a second call accumulates numbers and can repeat
// them. Positions out of range are skipped without making the call fail.
bool TModeleSelectionClasses::Valider(const std::vector<int>& selection) {
  bool une = false;
  for (const int i : selection) {
    if (i < 0 || static_cast<std::size_t>(i) >= Lignes.size()) continue;
    Resultat.push_back(Lignes[static_cast<std::size_t>(i)].Numero);
    une = true;
  }
  return une;
}

std::string TModeleSelectionClasses::TexteLigne(int ligne) const {
  if (ligne < 0 || static_cast<std::size_t>(ligne) >= Lignes.size()) return {};
  const TLigneChoixClasse& l = Lignes[static_cast<std::size_t>(ligne)];
  return l.Numero == Vide ? TraduireOuCle("FicheZOK_SelectionAucune") : l.Libelle;
}

}  // namespace brevanor
