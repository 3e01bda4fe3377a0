/*
 * Holds the state behind the forecast cost display: which levels and which subject family are
 * costed, and the texts that describe them. The choices and the computed tables live in the base's
 * session object, reached through acCout, while this class keeps only the lists it offers and the
 * mode. Entrer settles the levels and then calls Actualiser, which settles the family before
 * computing. The level picker works on its own ticked copy and writes back only when validated.
 */
#include "forecast/servicedisplays/models/AffichageCoutStructure.h"

#include <algorithm>

#include "forecast/windows/models/CoutStructures.h"
#include "forecast/windows/models/FenetreStructurePrev.h"
#include "forecast/windows/models/PreparationListeClasses.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/reference/Familles.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

std::vector<std::uint32_t> acNiveauxAvecMEF(TNetBase* base) {
  TModeleStructurePrev modele(base, nullptr);
  modele.ChargerNiveaux();
  return modele.Niveaux();
}

// Created on first use and then kept by the session, so every caller with the same base works on
// one object and a choice outlives the display.
std::shared_ptr<TCoutStructures>& acCout(TNetBase* base) {
  std::shared_ptr<TCoutStructures>& c = SessionPrevision(base).CoutStructures;
  if (!c) c = std::make_shared<TCoutStructures>();
  return c;
}

}  // namespace

TChoixNiveauxCout::TChoixNiveauxCout(TNetBase* base, const std::set<std::uint32_t>& choisis) {
  for (const std::uint32_t n : acNiveauxAvecMEF(base))
    LesLignes.push_back({n, platform::PremiersCaracteres(TNiveau::Libelle(base, n), 10), choisis.contains(n)});
}

void TChoixNiveauxCout::Basculer(std::size_t ligne) {
  if (ligne < LesLignes.size()) LesLignes[ligne].Coche = !LesLignes[ligne].Coche;
}

bool TChoixNiveauxCout::ValiderActif() const {
  return std::any_of(LesLignes.begin(), LesLignes.end(), [](const TLigne& l) { return l.Coche; });
}

// With no tick the caller's set is left as it was, not emptied.
bool TChoixNiveauxCout::Valider(std::set<std::uint32_t>& choisis) const {
  if (!ValiderActif()) return false;
  choisis.clear();
  for (const TLigne& l : LesLignes)
    if (l.Coche) choisis.insert(l.Niveau);
  return true;
}

// On a 1920 by 1080 screen, a 200 by 300 picker for the point (1800, 900) goes to left min(1810,
// 1710) = 1710 and top min(890, 740) = 740. The outer max lets the left and top edges win when the
// picker is too big.
TRect TChoixNiveauxCout::Placement(int x, int y, int largeur, int hauteur, const TRect& ecran) {
  const int gauche = std::max(ecran.Left, std::min(x + 10, ecran.Right - 10 - largeur));
  const int haut = std::max(ecran.Top, std::min(y - 10, ecran.Bottom - 40 - hauteur));
  return {gauche, haut, gauche + largeur, haut + hauteur};
}

TAffichageCoutStructure::TAffichageCoutStructure(TNetBase* base) : Base(base) {}

std::set<std::uint32_t>& TAffichageCoutStructure::NiveauxChoisis() { return acCout(Base)->Niveaux; }

const TCoutStructures& TAffichageCoutStructure::Cout() const { return *acCout(Base); }

void TAffichageCoutStructure::Entrer() {
  ModeParClasse = StructuresParClassePrev(Base);
  AvecMEF = acNiveauxAvecMEF(Base);
  std::set<std::uint32_t>& choisis = NiveauxChoisis();
  if (!choisis.empty()) {
    // A kept choice only loses levels here; levels that gained a MEF since are not added. An empty
    // set takes them all.
    std::erase_if(choisis, [this](std::uint32_t n) { return std::find(AvecMEF.begin(), AvecMEF.end(), n) == AvecMEF.end(); });
  } else {
    choisis.insert(AvecMEF.begin(), AvecMEF.end());
  }
  Actualiser();
}

void TAffichageCoutStructure::Sortir() { acCout(Base)->Liberer(); }

void TAffichageCoutStructure::Actualiser() {
  TCoutStructures& cout = *acCout(Base);
  Familles = FamillesDeGenre(Base, 1);
  std::sort(Familles.begin(), Familles.end(),
            [this](std::uint32_t a, std::uint32_t b) { return NomFamille(Base, a) < NomFamille(Base, b); });
  // Family 0 means none and is left alone. The correction must come before Calculer, which works
  // on the same object.
  if (cout.Famille != 0 && std::find(Familles.begin(), Familles.end(), cout.Famille) == Familles.end())
    cout.Famille = Familles.empty() ? 0 : Familles.front();
  cout.Calculer(Base, ModeParClasse);
}

std::string TAffichageCoutStructure::TexteNiveaux() const {
  const std::set<std::uint32_t>& choisis = acCout(Base)->Niveaux;
  // A single level is named in full; otherwise, with 3 chosen out of 7, the text is "(3 / 7)".
  if (choisis.size() == 1) {
    const std::uint32_t n = *choisis.begin();
    return std::to_string(RangNiveau(Base, n)) + " (" + TNiveau::Libelle(Base, n) + ")";
  }
  return "(" + std::to_string(choisis.size()) + " / " + std::to_string(AvecMEF.size()) + ")";
}

std::vector<std::string> TAffichageCoutStructure::ItemsFamilles() const {
  std::vector<std::string> items{TraduireOuCle("FicCoutStructurePRVAucune")};
  for (const std::uint32_t f : Familles) items.push_back(NomFamille(Base, f));
  return items;
}

// Item 0 is "none", so the family at index 2 is item 3. A family that is not in the list also
// gives 0.
int TAffichageCoutStructure::ItemFamille() const {
  const std::uint32_t f = acCout(Base)->Famille;
  const auto i = std::find(Familles.begin(), Familles.end(), f);
  return f == 0 || i == Familles.end() ? 0 : static_cast<int>(i - Familles.begin()) + 1;
}

// The inverse of ItemFamille: item 3 takes index 2, and an item out of range selects no family.
// The costs are computed again at once.
void TAffichageCoutStructure::ChoisirFamille(int item) {
  acCout(Base)->Famille =
      item >= 1 && static_cast<std::size_t>(item) <= Familles.size() ? Familles[static_cast<std::size_t>(item) - 1] : 0;
  Actualiser();
}

std::string TAffichageCoutStructure::Titre(const std::string& titreAffichage) const {
  return titreAffichage + " (" +
         TraduireOuCle(ModeParClasse ? "FicStructurePRVTitreSelonClasse" : "FicStructurePRVTitreSelonMef") + ")";
}

// Reads the computed tables, so the answer reflects the last Actualiser.
bool TAffichageCoutStructure::AvecListes() const {
  const TCoutStructures& c = Cout();
  return !c.NiveauxCout().empty() && !c.MatieresCout().empty();
}

}  // namespace brevanor
