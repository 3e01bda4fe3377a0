/*
 * Turns the study-hall display's class and student lines into row texts and draws them as a
 * bordered three-column table. LignesListe builds the rows and, on the way, measures the student
 * texts; it then hands the lengths, the width of "W" and the class colour to the printable.
 * DefinirColonnes computes the column widths from those values, so they must have been set before
 * it runs. Each cell is then drawn by DessinerCase from the current row, whose Sorte selects the
 * class or the student layout.
 */
#include "print/daily/PermanenceElevesImp.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionDessin.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TContexteElevesPermanence, TObject)
BV_DEFINIR_CLASSE(TImprimablePermanenceEleves, TImprimableListeRessources)

namespace {

constexpr std::uint8_t pePourtour = BordureHaut | BordureDroite | BordureBas | BordureGauche;
constexpr std::uint16_t peLongueurChamp = 50;
// The columns' title keys and the row texts they print: name, exit regime, regime.
constexpr const char* peTitres[] = {"FicAffPermanenceEleveRechercheNom", "FicAffPermanenceEleveRS",
                                    "FicAffPermanenceEleveRechercheRegime"};
constexpr std::size_t peTexteDeColonne[] = {0, 2, 1};

}  // namespace

// A negative count reads as none, and only the plural text has the number formatted into it.
std::string TexteConcernesPermanence(std::int32_t n) {
  if (n <= 0) return TraduireOuCle("WinPermanenceEleveAucunConcerne");
  if (n == 1) return TraduireOuCle("WinPermanenceEleve1Concerne");
  return Formater(TraduireOuCle("WinPermanenceEleveNConcerne"), {TArgFormat(n)});
}

// With lengths 25, 5, 15 and a "W" of 21, the widths are 367, 73 and 220, 660 in all. If only 330
// is usable they become 183, 36 and 110: each division rounds down, so the total cannot pass the
// usable width.
std::array<std::int32_t, 3> TImprimablePermanenceEleves::Largeurs(const std::array<std::int32_t, 3>& longueurs,
                                                                   std::int32_t largeurW, std::int32_t utile) {
  std::array<std::int32_t, 3> l{};
  std::int64_t somme = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    l[i] = static_cast<std::int32_t>(std::floor(longueurs[i] * largeurW * 0.7));
    somme += l[i];
  }
  // The sum is taken before any width changes, so all three shrink by the same ratio. The 64-bit
  // product avoids overflow, and a negative usable width counts as 0.
  if (somme > utile && somme > 0)
    for (std::int32_t& x : l) x = static_cast<std::int32_t>(std::int64_t{x} * std::max(utile, 0) / somme);
  return l;
}

void TImprimablePermanenceEleves::DefinirColonnes() {
  const std::array<std::int32_t, 3> l =
      Largeurs(Longueurs, LargeurW, static_cast<std::int32_t>(LargeurImprimable() * 10));
  for (std::size_t k = 0; k < 3; ++k)
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if ((titre && ligne == 0) || (donnee && LigneCourante() != nullptr)) DessinerCase(k, ligne, titre, r, c);
        },
        l[k]);
}

void TImprimablePermanenceEleves::DessinerCase(std::size_t k, std::int32_t ligne, bool titre, const TRect& r,
                                                  TCanevasImp& c) {
  if (titre) {
    DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, pePourtour, DT_CENTER | DT_VCENTER,
                    TraduireOuCle(peTitres[k]));
    return;
  }
  const TLigneListeRessource& l = *LigneCourante();
  // A row with fewer texts than the index asked for gives an empty cell instead of a read past the
  // end.
  const auto texte = [&](std::size_t i) { return i < l.Textes.size() ? std::string_view(l.Textes[i]) : ""; };
  if (l.Sorte == SorteClassePermanence) {
    // The class and its count across the three columns, drawn by the first.
    if (k != 0) return;
    TRect t = r;
    EtendueColonnes(t, 1, 3);
    EtendueLignes(t, ligne, ligne);
    // The fill covers the whole joined cell, so it precedes both texts; the borders come last so
    // that nothing is painted over them.
    DessinerFond(c, t, true, FondClasse);
    AppliquerPolice(c, clBlack, StyleGras);
    DessinerTexte(c, t, ".", true, DT_RIGHT | DT_VCENTER, texte(1));
    DessinerTexte(c, t, ".", true, DT_VCENTER, texte(0));
    DessinerBordures(c, t, clBlack, pePourtour);
    return;
  }
  DessinerCellule(c, r, true, clBlack, 0, clWhite, pePourtour, DT_VCENTER, texte(peTexteDeColonne[k]));
}

const TDeclarationListeRessource DeclarationPermanenceEleves{
    "TFicheImpPermanenceEleve",
    0,
    0,
    "FicImpPermanenceEleveTitrePage",
    "FicImpPermanenceEleveTitreFenetre",
    553,
    390,
    false,
    false,
    "WinImpressionAucuneDonneeAImprimer",
    nullptr,
};

TContenuPermanenceElevesImp::TContenuPermanenceElevesImp(TNetBase* base, const IInfosElevesPermanence* infos,
                                                         const TJeuxCouleurs& couleurs)
    : TContenuMembreListe(base, {}, {}), infos_(infos), fondClasse_(couleurs.Claire) {}

std::array<std::uint32_t, 3> TContenuPermanenceElevesImp::Comptes() {
  // Clamped before the conversion, since a negative count would become a huge unsigned one.
  return {infos_ != nullptr ? static_cast<std::uint32_t>(std::max(infos_->NombreLignes(), 0)) : 0u, 0, 0};
}

std::string TContenuPermanenceElevesImp::TexteRefus(const TDeclarationListeRessource& d, TNetBase*) {
  // Opened without the display's list (by its codes, from elsewhere): nothing to read.
  return infos_ == nullptr ? TraduireOuCle(d.CleRefus) : std::string();
}

std::vector<TLigneListeRessource> TContenuPermanenceElevesImp::LignesListe(std::int32_t) {
  std::vector<TLigneListeRessource> r;
  if (infos_ == nullptr) return r;
  // Lengths only grow: from the initial 25, a 31-character name raises the first column to 31 and
  // a later 12-character name leaves it there.
  const auto allonger = [&](std::size_t colonne, const std::string& texte) {
    longueurs_[colonne] = std::max(longueurs_[colonne], static_cast<std::int32_t>(platform::NombreCaracteres(texte)));
  };
  for (std::int32_t a = 1; a <= infos_->NombreLignes(); ++a) {
    const TLigneElevesPermanence e = infos_->Ligne(a);
    TLigneListeRessource l;
    l.Numero = static_cast<std::int32_t>(r.size()) + 1;
    if (!e.Eleve) {
      l.Sorte = SorteClassePermanence;
      // Class texts are not measured: they spread over all three columns and must not widen the
      // first.
      l.Textes = {CouperTexteListe(e.Classe, peLongueurChamp),
                  CouperTexteListe(TexteConcernesPermanence(e.NombreConcernes), peLongueurChamp), std::string()};
    } else {
      l.Sorte = SorteElevePermanence;
      std::string nom = e.Nom;
      // The first name is added only after a surname; without a surname the name cell stays empty.
      if (!nom.empty() && !e.Prenom.empty()) nom += " " + e.Prenom;
      // The two leading spaces indent students under their class, and count both in the
      // 50-character cut and in the measured length.
      l.Textes = {CouperTexteListe(nom.empty() ? std::string() : "  " + nom, peLongueurChamp),
                  CouperTexteListe(e.Regime, peLongueurChamp), CouperTexteListe(e.RegimeSortie, peLongueurChamp)};
      allonger(0, l.Textes[0]);
      // The lengths follow the column order and the texts do not: exit regime is text 2 but column
      // 1, the same crossing as in peTexteDeColonne.
      allonger(1, l.Textes[2]);
      allonger(2, l.Textes[1]);
    }
    r.push_back(std::move(l));
  }
  if (Imprimable != nullptr) {
    Imprimable->Longueurs = longueurs_;
    Imprimable->FondClasse = fondClasse_;
    // Without a report there is nothing to measure with, and LargeurW keeps its previous value; at
    // its initial 0, all the column widths come out as 0.
    if (Rapport != nullptr) {
      TMesureListe mesure(*Rapport);
      Imprimable->LargeurW = mesure.Largeur("W");
    }
  }
  return r;
}

}  // namespace brevanor
