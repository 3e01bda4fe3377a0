#include "ui/coursedialogs/models/IndisponibilitesCoherence.h"

#include <algorithm>

namespace brevanor {

TSelectionneurIndisponibilites::TSelectionneurIndisponibilites(bool avecCours, std::vector<TPaireSelectionneur> paires,
                                                               bool ressourcesRetirees)
    : Cours(avecCours), Retirees(ressourcesRetirees), ListePaires(std::move(paires)) {
  const std::size_t n = ListePaires.size();
  if ((!Cours && n == 1) || (Cours && n == 0) || (!Cours && n == 0)) {
    Sorte = TControles::Titre;
  } else if (Cours && n == 1) {
    Sorte = TControles::DeuxCases;
    Cases[0] = true;
  } else if (!Cours && n == 2) {
    Sorte = TControles::DeuxCases;
    Cases[0] = Cases[1] = true;
  } else {
    Sorte = TControles::Combo;
  }
}

void TSelectionneurIndisponibilites::CliquerCase(int i) {
  if (Sorte != TControles::DeuxCases || (i != 0 && i != 1)) return;
  Cases[i] = !Cases[i];
  if (Cours) Cases[1 - i] = !Cases[i];  // radio buttons: exactly one checked
  else if (!Cases[0] && !Cases[1]) Cases[1 - i] = true;
}

TAffichageIndispo TSelectionneurIndisponibilites::Affichage() const {
  switch (Sorte) {
    case TControles::Titre:
      return Cours ? TAffichageIndispo::Cours : ListePaires.empty() ? TAffichageIndispo::Rien : TAffichageIndispo::Ressource;
    case TControles::DeuxCases:
      if (Cours) return Cases[0] ? TAffichageIndispo::Cours : TAffichageIndispo::Ressource;
      return Cases[0] && Cases[1] ? TAffichageIndispo::Combinaison : TAffichageIndispo::Ressource;
    case TControles::Combo:
      if (ItemChoisi == 0) return Cours ? TAffichageIndispo::Cours : TAffichageIndispo::Combinaison;
      return TAffichageIndispo::Ressource;
  }
  return TAffichageIndispo::Rien;
}

TPaireSelectionneur TSelectionneurIndisponibilites::Ressource() const {
  if (ListePaires.empty()) return {};
  switch (Sorte) {
    case TControles::Titre: return ListePaires[0];
    case TControles::DeuxCases: return Cours ? ListePaires[0] : ListePaires[Cases[0] ? 0 : 1];
    case TControles::Combo: return ItemChoisi == 0 ? TPaireSelectionneur{} : ListePaires[ItemChoisi - 1];
  }
  return {};
}

TPeintureDemiCellule PeintureDemiCellule(std::uint32_t d, bool modeCours, const TPaletteIndisponibilites& p) {
  const auto a = [d](int n) { return (d & BitIndispo(n)) != 0; };
  TPeintureDemiCellule r{p.Grille, {}};
  if (!modeCours) {
    if (a(27)) {
      r.Fond = a(30) ? p.Rouge : a(29) ? p.Orange : p.Grille;
    } else {
      if (a(30)) r.Hachures.push_back(p.Rouge);
      if (a(29)) r.Hachures.push_back(p.Jaune);
    }
    return r;
  }
  if (a(26)) {
    if (a(30)) r.Fond = p.Rouge;
    if (a(25)) r.Fond = p.Orange;
    if (a(29)) r.Fond = p.Vert;
    if (a(24)) r.Fond = p.Brun;
    if (a(27) || a(28)) r.Hachures.push_back(p.Blanc);
    return r;
  }
  if (a(24)) r.Hachures.push_back(p.Brun);
  else if (a(30)) r.Hachures.push_back(p.Rouge);
  if (a(25)) r.Hachures.push_back(p.Jaune);
  return r;
}

std::uint32_t BitPeint(bool modeCours, std::uint8_t type) {
  if (type == IndispoDure) return BitIndispo(30);
  return modeCours ? BitIndispo(25) : BitIndispo(29);
}

bool QuinzainesVisibles(const std::vector<bool>& q1, const std::vector<bool>& q2, const std::vector<bool>& h) {
  return q1 != h && q2 != h;
}

void TPeintureIndisponibilites::Appuyer(std::uint32_t jour, std::uint32_t pas, std::uint32_t bit,
                                        std::uint8_t quinzaine) {
  if (Peint) return;
  Bit = bit;
  Quinzaine = quinzaine;
  JourDebut = JourDernier = jour;
  PasDebut = PasDernier = pas;
  Bouge = false;
  CopieQ1 = Q1;
  CopieQ2 = Q2;
  const std::uint32_t place = jour * PasParJour + pas;
  const std::vector<std::uint32_t>& tableau = quinzaine == QuinzaineQ2 ? Q2 : Q1;
  Poser = !(place < tableau.size() && (tableau[place] & Bit) != 0);
  Peint = true;
  PremierMouvement = true;
  Deplacer(jour, pas);
}

void TPeintureIndisponibilites::Deplacer(std::uint32_t jour, std::uint32_t pas) {
  if (!Peint) return;
  if (jour != JourDebut || pas != PasDebut) Bouge = true;
  if (jour == JourDernier && pas == PasDernier && !PremierMouvement) return;
  PremierMouvement = false;
  Appliquer(jour, pas);
  JourDernier = jour;
  PasDernier = pas;
}

void TPeintureIndisponibilites::Appliquer(std::uint32_t jour, std::uint32_t pas) {
  Q1 = CopieQ1;
  Q2 = CopieQ2;
  const auto [j1, j2] = std::minmax(JourDebut, jour);
  const auto [p1, p2] = std::minmax(PasDebut, pas);
  for (std::uint32_t j = j1; j <= j2; ++j)
    for (std::uint32_t s = p1; s <= p2; ++s) {
      const std::uint32_t place = j * PasParJour + s;
      for (auto* t : {Quinzaine != QuinzaineQ2 ? &Q1 : nullptr, Quinzaine != QuinzaineQ1 ? &Q2 : nullptr})
        if (t != nullptr && place < t->size()) (*t)[place] = Poser ? ((*t)[place] | Bit) : ((*t)[place] & ~Bit);
    }
}

std::optional<TRectanglePeint> TPeintureIndisponibilites::Relacher() {
  if (!Peint) return std::nullopt;
  Peint = false;
  if (Bouge && JourDernier == JourDebut && PasDernier == PasDebut) {
    Q1 = CopieQ1;
    Q2 = CopieQ2;
    return std::nullopt;
  }
  const auto [j1, j2] = std::minmax(JourDebut, JourDernier);
  const auto [p1, p2] = std::minmax(PasDebut, PasDernier);
  return TRectanglePeint{j1, j2, p1, p2, Poser};
}

}  // namespace brevanor
