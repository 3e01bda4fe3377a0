/*
 * Turns the rows of a participants display into the records that the prints read, and lets a print
 * re-rank that same display. Row numbers start at 1, and the display's contents are held by
 * reference, so they must outlive this adapter.
 */
#include "meetings/ui/councils/ContenuParticipantsConseilImp.h"

#include "model/councils/ParticipantsConseil.h"

namespace brevanor {

bool TParticipantsConseilImpListe::Lire(std::uint32_t ligne, TParticipantConseilImp& p) const {
  const TLigneParticipantConseil* l = Contenu.Ligne(ligne);
  if (l == nullptr) return false;
  p = TParticipantConseilImp{};
  p.Genre = l->Genre;
  p.Ressource = l->Numero;
  p.Civilite = Contenu.LibelleCiviliteLigne(ligne);
  p.Nom = l->Nom;
  p.Prenom = l->Prenom;
  p.Fonction = l->Fonction;
  p.Classe = Contenu.ClasseLigne(ligne);
  p.ClassesPrincipales = Contenu.TexteColonne(ligne, ColonnesParticipantsConseil[8]);
  p.Occupation = Contenu.OccupationLigne(ligne);
  // The display's two special rates become the print's own markers; other rates pass unchanged.
  p.Taux = l->TOP == TOPSansTempsLibre ? TauxParticipantHorsBorne : l->TOP == TOPSansValeur ? TauxParticipantAucun : l->TOP;
  p.DateNaissance = l->Genre == GPC_Eleve ? l->DateNaissance : 0;
  return true;
}

void TParticipantsConseilImpListe::DefinirColonneTri(std::int32_t colonne) {
  // The range is tested before narrowing: 256 would otherwise wrap to column 0. Here -1, 11 or 256
  // all give column 2.
  Contenu.CalculerClesDeTri(colonne >= 0 && colonne <= 10 ? static_cast<std::uint8_t>(colonne) : 2);
}

bool TParticipantsConseilImpListe::CivilitesUtilisees() const {
  for (std::uint32_t n = 1; n <= Contenu.Lignes().size(); ++n)
    if (!Contenu.LibelleCiviliteLigne(n).empty()) return true;
  return false;
}

}  // namespace brevanor
