/*
 * Builds one row per colour choice, applies each choice at once through the two interfaces it is
 * given, and keeps a demonstration in step with the set last shown. Rows refer to sets by position
 * in the name-sorted Jeux, so a set coming from outside is matched by name through IndiceJeu. A
 * change of the windows' set raises its flag when it is made, while the groups' flag waits for
 * Destruction, which compares with the state saved at construction. The methods go through Montrer
 * so that the demonstration's set and caption change together. The functions at the end depend on
 * their arguments alone, not on the page.
 */
#include "ui/parameters/models/PageCouleurs.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "platform/Collation.h"
#include "ui/parameters/models/FenetreParametres.h"

namespace brevanor {

namespace {

// The grey set and the windows' set of the grey interface.
constexpr int pcSouris = 0, pcArdoise = 1;

}  // namespace

TPageCouleurs::TPageCouleurs(IGroupesCouleurs& groupes, IFenetreCouleurs* fenetre)
    : Groupes(groupes), Fenetre(fenetre) {
  for (int i = 0; i < NombreJeuxCouleurs; ++i) Jeux.push_back(JeuCouleursPredefini(i));
  std::stable_sort(Jeux.begin(), Jeux.end(), [](const TJeuxCouleurs& a, const TJeuxCouleurs& b) {
    return platform::ComparerTexteLocale(a.Nom, b.Nom) < 0;
  });
  int haut = HautPremiereLigneCouleurs;
  for (int g = 0; g < Groupes.NombreGroupes(); ++g) {
    if (!Groupes.Affiche(g)) continue;
    // Only a shown group moves the next row down: with two of them the tops are 4 and 25, and the
    // windows' row lands at 46 + 40 = 86.
    Lignes.push_back({g, Groupes.Cle(g), Groupes.Titre(g), IndiceJeu(Groupes.JeuCouleurs(g).Nom), haut});
    haut += PasLignesCouleurs;
  }
  // Must stay the last row, since CocherGris reaches it with Lignes.back().
  Lignes.push_back({-1, NomComboFenetres, TraduireOuCle("FrameParametrePreferencesCouleursFenetre"),
                    IndiceJeu(Groupes.JeuSkin().Nom), haut + EcartLigneFenetres});
  Gris = Groupes.Gris();
  GrisOuverture = Gris;
  JeuCourantOuverture = NomJeuCourant();
}

int TPageCouleurs::IndiceJeu(const std::string& nom) const {
  for (std::size_t i = 0; i < Jeux.size(); ++i)
    if (Jeux[i].Nom == nom) return static_cast<int>(i);
  return -1;
}

std::string TPageCouleurs::NomJeuCourant() const {
  for (int g = 0; g < Groupes.NombreGroupes(); ++g)
    if (Groupes.EstCourant(g)) return Groupes.JeuCouleurs(g).Nom;
  return {};
}

std::optional<TJeuxCouleurs> TPageCouleurs::JeuLigneCochee() const {
  const int s = LigneCochee >= 0 && LigneCochee < static_cast<int>(Lignes.size()) ? Lignes[LigneCochee].Selection : -1;
  return s >= 0 ? std::optional<TJeuxCouleurs>(Jeux[s]) : std::nullopt;
}

void TPageCouleurs::Montrer(const std::optional<TJeuxCouleurs>& jeu) {
  Demo = jeu;
  TexteNomCouleur = Formater("%s %s", {TraduireOuCle("FrameParametrePreferencesCouleursNomCouleur"),
                                       jeu ? jeu->Nom : std::string()});
}

void TPageCouleurs::AjouterModification(std::uint8_t drapeau) {
  // The flags already raised are kept: 1 followed by 2 gives 3.
  if (Fenetre != nullptr) Fenetre->SetModifications(Fenetre->Modifications() | drapeau);
}

void TPageCouleurs::Affichage() {
  // In grey, showing the page can itself change the windows' set and raise its flag, as CocherGris
  // does when the set in place has another name.
  if (Gris)
    CocherGris(true);
  else if (!Lignes.empty())
    Entrer(0);
}

void TPageCouleurs::Entrer(int ligne) {
  if (ligne < 0 || ligne >= static_cast<int>(Lignes.size())) return;
  LigneCochee = ligne;
  // A row that shows no set still becomes the checked one, but the demonstration stays as it was.
  if (const int s = Lignes[ligne].Selection; s >= 0) Montrer(Jeux[s]);
}

void TPageCouleurs::Choisir(int ligne, int jeu) {
  if (ligne < 0 || ligne >= static_cast<int>(Lignes.size()) || jeu < 0 || jeu >= static_cast<int>(Jeux.size()))
    return;
  // A combo changed was entered: its row is the checked one.
  LigneCochee = ligne;
  TLigneCouleurs& l = Lignes[ligne];
  l.Selection = jeu;
  const TJeuxCouleurs& choisi = Jeux[jeu];
  if (l.Groupe >= 0) {
    Groupes.SetJeuCouleurs(l.Groupe, choisi);
  } else if (Fenetre != nullptr && Fenetre->JeuFenetres().Nom != choisi.Nom) {
    // Reached only for a set of another name, so choosing the current one again raises no flag.
    Fenetre->SetJeuFenetres(choisi);
    AjouterModification(ModificationCouleursFenetres);
  }
  Montrer(choisi);
}

void TPageCouleurs::CouleursParDefaut() {
  for (TLigneCouleurs& l : Lignes) {
    if (l.Groupe < 0) continue;
    Groupes.ReinitialiserJeuCouleurs(l.Groupe);
    // The group decides what its default is, so the selection is looked up again from what it now
    // reports.
    l.Selection = IndiceJeu(Groupes.JeuCouleurs(l.Groupe).Nom);
  }
  Montrer(JeuLigneCochee());
}

void TPageCouleurs::CocherGris(bool coche) {
  Gris = coche;
  Groupes.SetGris(coche);
  if (coche) {
    const TJeuxCouleurs ardoise = JeuCouleursPredefini(pcArdoise);
    if (Fenetre != nullptr && Fenetre->JeuFenetres().Nom != ardoise.Nom) {
      Fenetre->SetJeuFenetres(ardoise);
      AjouterModification(ModificationCouleursFenetres);
      Lignes.back().Selection = IndiceJeu(ardoise.Nom);
    }
    Montrer(JeuCouleursPredefini(pcSouris));
  } else {
    // Unticking leaves the windows' set as it stands; only the demonstration goes back to the
    // checked row.
    Montrer(JeuLigneCochee());
  }
}

void TPageCouleurs::Destruction() {
  if (Gris != GrisOuverture || NomJeuCourant() != JeuCourantOuverture) AjouterModification(ModificationCouleursGroupes);
}

// ---- The demonstration's list

TCelluleDemoCouleurs CelluleDemoCouleurs(int colonne, int ligne) {
  using F = TFondDemoCouleurs;
  TCelluleDemoCouleurs c;
  c.Droite = colonne == 3;
  if (ligne == 1) {
    c = {colonne == 0 ? TraduireOuCle("FrameDemoCouleurNomMatiere") : colonne == 3 ? "50h00" : "", F::Couleur5, true,
         true, c.Droite};
  } else if (ligne == 2) {
    if (colonne >= 1)
      c = {colonne == 1 ? TraduireOuCle("FrameDemoCouleurNomProfesseur") : colonne == 3 ? "30h00" : "", F::Couleur4,
           true, false, c.Droite};
  } else if (ligne == LignesDemoCouleurs - 1) {
    // The first three columns all carry the label with Etendue 3, while the duration keeps to its
    // own cell.
    c = {colonne == 3 ? "100h00" : TraduireOuCle("FrameDemoCouleurLigneTotal"), F::Couleur6, true, true, c.Droite,
         colonne == 3 ? 0 : 3};
  } else if ((ligne >= 3 && ligne <= 6) || ligne == 10) {
    // Row 3 takes index 0 and row 6 index 3; row 10 is tested first because its index would be 7,
    // past the end.
    static constexpr const char* classes[] = {"31", "32", "33", "34"};
    if (colonne == 2) c = {ligne == 10 ? "41" : classes[ligne - 3], F::Couleur4, true, false, false};
    if (colonne == 3) c = {ligne == 10 ? "4h00" : "5h00", F::Couleur4, true, false, true};
  } else if (ligne >= 7 && ligne <= 9 && colonne == 3) {
    c = {ligne == 7 ? "1h00" : "2h00", F::Blanc, false, false, true};
  }
  return c;
}

TColor CouleurFondDemo(TFondDemoCouleurs fond, const TJeuxCouleurs& jeu, TColor fondListe) {
  switch (fond) {
    case TFondDemoCouleurs::Blanc: return 0xFFFFFF;
    case TFondDemoCouleurs::Couleur4: return jeu.Moyen2;
    case TFondDemoCouleurs::Couleur5: return jeu.Foncee;
    case TFondDemoCouleurs::Couleur6: return jeu.Sombre;
    case TFondDemoCouleurs::Liste: break;
  }
  // Reached for Liste, whose colour belongs to the list and not to the set.
  return fondListe;
}

}  // namespace brevanor
