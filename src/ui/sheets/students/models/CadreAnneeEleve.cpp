/*
 * Holds the editable state of a student's school-year dialog and builds the orders that store it.
 * Charger copies the record and the options, settles which year entry is edited and fills the
 * lists; the item methods then translate stored numbers into list positions, and record edits
 * write back into the copy while updating Modifie and Validation. Options take a separate path:
 * they are edited in their own map without touching Modifie, and Lire finds their changes by
 * comparison with the loaded map. EnvoisAnneeEleve receives the copy, the flag and that
 * difference, and returns closures that search and change the base only when they are run.
 */
#include "ui/sheets/students/models/CadreAnneeEleve.h"

#include <cstdio>

#include "core/objects/Traduction.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Mef.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "platform/Texte.h"
#include "ui/resources/models/ActionsEleves.h"
#include "ui/sheets/students/models/CopieEleve.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_caeAnneeEnCoursDe{"FicheZOK_EditionAnneeEleve_RS_AnneeEnCoursDe", "Année en cours de %s"};
constexpr TChaineDeRessource RS_caeAnneeEnCours{"FicheZOK_EditionAnneeEleve_RS_AnneeEnCours", "Année en cours"};
constexpr TChaineDeRessource RS_caeAnneePrecedenteDe{"FicheZOK_EditionAnneeEleve_RS_AnneePrecedenteDe",
                                                     "Année précédente de %s"};
constexpr TChaineDeRessource RS_caeAnneePrecedente{"FicheZOK_EditionAnneeEleve_RS_AnneePrecedente", "Année précédente"};
constexpr TChaineDeRessource RS_caeAucunStatut{"FicheZOK_EditionAnneeEleve_RS_AucunStatut", "Aucun statut"};

// The search starts at premier, so a leading "none" item can be kept out of the match; the first
// item with the number wins, and aucun is returned when there is none.
int caeItemDeNumero(const TListeGenre& liste, std::uint32_t numero, int premier, int aucun) {
  for (std::size_t i = static_cast<std::size_t>(premier); i < liste.size(); ++i)
    if (liste[i].second == numero) return static_cast<int>(i);
  return aucun;
}

// Only the first %s is replaced, by plain substitution, so a percent sign inside the name is not
// interpreted. A translated text without the marker comes back unchanged.
std::string caeFormater(const TChaineDeRessource& r, const std::string& nom) {
  std::string texte = TexteRessource(r);
  const std::size_t p = texte.find("%s");
  if (p != std::string::npos) texte.replace(p, 2, nom);
  return texte;
}

}  // namespace

// With {1:10, 2:20} loaded and {1:20, 3:30} edited, rank 1 is changed to 20, rank 2 is removed
// (20) and rank 3 is added (30). A subject that moves between ranks is therefore seen as separate
// changes of each rank.
TChangementsOptions DifferenceOptions(const TOptionsEleve& donnees, const TOptionsEleve& editees) {
  TChangementsOptions c;
  for (const auto& [rang, matiere] : donnees) {
    const auto e = editees.find(rang);
    if (e == editees.end()) c.Supprimees[rang] = matiere;
    else if (e->second != matiere) c.Changees[rang] = e->second;
  }
  for (const auto& [rang, matiere] : editees)
    if (!donnees.contains(rang)) c.Ajoutees[rang] = matiere;
  return c;
}

// With every setting on, kind 0 shows all rows but the class, and kind 1 shows only the class, the
// dates and the status. Any other kind loses both the class row and the current-year rows.
TLignesAnneeEleve LignesAnneeEleve(const TReglagesAnneeEleve& r, std::uint8_t genreAnnee) {
  TLignesAnneeEleve l;
  const bool courante = genreAnnee == 0;
  l.Classe = genreAnnee == 1 && r.GestionAnneePrecedente;
  l.Redoublant = courante;
  l.Transport = courante && r.GestionTransportScolaire;
  l.Regime = l.RegimeSortie = courante && r.GestionPermanence;
  l.Dates = r.GestionScolarite;
  l.Statut = r.GestionStatutEleve;
  return l;
}

TLargeursOptions LargeursColonnesOptions(int taillePolice) {
  constexpr int rangs[] = {46, 54, 54, 60, 63, 66, 69};
  constexpr int codes[] = {62, 72, 72, 80, 84, 88, 92};
  constexpr int libelles[] = {80, 90, 100, 110, 120, 130, 140};
  // The clamp keeps the index inside the seven-entry tables: size 0 reads entry 0 (46, 62, 80) and
  // size 9 reads entry 6 (69, 92, 140).
  const auto i = static_cast<std::size_t>(std::clamp(taillePolice, 1, 7) - 1);
  return {rangs[i], codes[i], libelles[i]};
}

// The added first item shifts the trainings by one, so item 1 is the first entry given by
// TMEF::RemplirListe.
TListeGenre ListeFormationsEleve(TNetBase* base) {
  TListeGenre liste{{std::string(), TMEF::NumeroVide()}};
  for (auto& item : TMEF::RemplirListe(base)) liste.push_back(std::move(item));
  return liste;
}

// The empty number is answered before the search, and a number missing from the list also falls
// back to item 0.
int ItemFormation(const TListeGenre& liste, std::uint32_t mef) {
  return mef == TMEF::NumeroVide() ? 0 : caeItemDeNumero(liste, mef, 1, 0);
}

// The blank record gives Annee() defined content before the first Charger.
TModeleAnneeEleve::TModeleAnneeEleve(TNetBase* base) : Base(base) { Eleve = TEleve::Vierge(base); }

bool TModeleAnneeEleve::Charger(std::uint32_t eleve, const TOptionsEleve& options, std::uint8_t genreAnnee,
                                std::int32_t nombreOptions) {
  NumeroEleve = eleve;
  const bool existe = LireCopieEleve(Base, eleve, Eleve);
  // AnneeEdition indexes InfosScolarite in Annee(), so a kind above 1 is brought back to 0 here: 5
  // edits the current year.
  AnneeEdition = genreAnnee <= 1 ? genreAnnee : 0;
  NombreOptions = nombreOptions;
  // Both maps start equal, so Lire gives an empty difference until an option is really altered. An
  // option changed and then put back also leaves no difference.
  Options = OptionsInitiales = options;
  Modifie = false;
  RemplirListes();
  Validation.Desactiver();
  return existe;
}

void TModeleAnneeEleve::RemplirListes() {
  Formations = ListeFormationsEleve(Base);
  Regimes = LignesChoixRegime(Base, false);
  RegimesSortie = LignesChoixRegime(Base, true);
  Statuts = TListeLibellee::RemplirListe(GenreStatutEleve, Base, false);
  // The none item must stay first with number 0: ItemStatut starts its search at 1 and
  // ChoisirStatut reads item 0 as no status.
  Statuts.insert(Statuts.begin(), {TexteRessource(RS_caeAucunStatut), 0});
}

int TModeleAnneeEleve::ItemFormation() const { return brevanor::ItemFormation(Formations, Annee().MEF); }
// A stored 0 is answered before the search, so it selects nothing even if a line of the list
// carried the number 0.
int TModeleAnneeEleve::ItemRegime() const { return Annee().Regime == 0 ? -1 : caeItemDeNumero(Regimes, Annee().Regime, 0, -1); }
int TModeleAnneeEleve::ItemRegimeSortie() const {
  return Annee().RegimeSortie == 0 ? -1 : caeItemDeNumero(RegimesSortie, Annee().RegimeSortie, 0, -1);
}
int TModeleAnneeEleve::ItemStatut() const {
  if (Annee().StatutEleve == 0) return 0;
  // The stored number is turned into its label first, and the search compares labels. Starting at
  // 1 keeps the "Aucun statut" text from being matched.
  const std::string libelle = TListeLibellee::GetLibelle(GenreStatutEleve, Base, Annee().StatutEleve);
  for (std::size_t i = 1; i < Statuts.size(); ++i)
    if (Statuts[i].first == libelle) return static_cast<int>(i);
  return 0;
}

void TModeleAnneeEleve::Choisir(std::uint32_t& valeur, std::uint32_t nouvelle) {
  // The comparison has to come before the assignment, since valeur refers to the stored field
  // itself and would otherwise always equal the new number.
  MarquerSi(Modifie, nouvelle != valeur);
  valeur = nouvelle;
  Validation.SignalerChangement();
}

// Item 0, a negative item and one past the end all store the empty training number.
void TModeleAnneeEleve::ChoisirFormation(int item) {
  Choisir(Annee().MEF, item > 0 && static_cast<std::size_t>(item) < Formations.size()
                           ? Formations[static_cast<std::size_t>(item)].second
                           : TMEF::NumeroVide());
}

// Item 0 is read from the list here, unlike in the training and status lists, so only a negative
// item or one past the end gives the empty regime number.
void TModeleAnneeEleve::ChoisirRegime(int item) {
  Choisir(Annee().Regime, item >= 0 && static_cast<std::size_t>(item) < Regimes.size()
                              ? Regimes[static_cast<std::size_t>(item)].second
                              : TRegime::NumeroVide(Base));
}

void TModeleAnneeEleve::ChoisirRegimeSortie(int item) {
  Choisir(Annee().RegimeSortie, item >= 0 && static_cast<std::size_t>(item) < RegimesSortie.size()
                                    ? RegimesSortie[static_cast<std::size_t>(item)].second
                                    : TRegimeSortie::NumeroVide(Base));
}

void TModeleAnneeEleve::ChoisirStatut(int item) {
  Choisir(Annee().StatutEleve,
          item > 0 && static_cast<std::size_t>(item) < Statuts.size() ? Statuts[static_cast<std::size_t>(item)].second : 0);
}

// The kind selects which field of the edited year is written. Unlike Choisir, an unchanged number
// leaves Validation alone.
void TModeleAnneeEleve::ChoisirReference(Reference genre, std::uint32_t numero) {
  std::uint32_t* valeur = nullptr;
  switch (genre) {
    case Reference::Formation: valeur = &Annee().MEF; break;
    case Reference::Regime: valeur = &Annee().Regime; break;
    case Reference::RegimeSortie: valeur = &Annee().RegimeSortie; break;
    case Reference::Statut: valeur = &Annee().StatutEleve; break;
  }
  if (valeur != nullptr && numero != *valeur) {
    Modifie = true;
    *valeur = numero;
    Validation.SignalerChangement();
  }
  // The lists are reread even when the same number comes back, so that items computed afterwards
  // match the base's present content.
  RemplirListes();
}

void TModeleAnneeEleve::ChoisirRedoublant(bool redoublant) {
  // The stored number is reduced to yes or no before comparing, so any non-zero value counts as
  // already checked.
  MarquerSi(Modifie, redoublant != (Annee().Redoublant != 0));
  Annee().Redoublant = redoublant ? 1 : 0;
  Validation.SignalerChangement();
}

// The membership sits on the student record itself and not in Annee(), so it does not depend on
// the year being edited.
void TModeleAnneeEleve::ChoisirTransport(bool adhesion) {
  MarquerSi(Modifie, adhesion != (Eleve.AdhesionTransport != 0));
  Eleve.AdhesionTransport = adhesion ? 1 : 0;
  Validation.SignalerChangement();
}

// The comparison is exact; false tells the caller that neither the date, the flag nor Validate has
// moved.
bool TModeleAnneeEleve::SaisirDateDebut(double date) {
  if (date == Annee().DateDebutScolarite) return false;
  Modifie = true;
  Annee().DateDebutScolarite = date;
  Validation.SignalerChangement();
  return true;
}

bool TModeleAnneeEleve::SaisirDateFin(double date) {
  if (date == Annee().DateFinScolarite) return false;
  Modifie = true;
  Annee().DateFinScolarite = date;
  Validation.SignalerChangement();
  return true;
}

void TModeleAnneeEleve::EffacerDateDebut() {
  Annee().DateDebutScolarite = 0;
  Modifie = true;
  Validation.SignalerChangement();
}

void TModeleAnneeEleve::EffacerDateFin() {
  Annee().DateFinScolarite = 0;
  Modifie = true;
  Validation.SignalerChangement();
}

void TModeleAnneeEleve::SaisirClasse(const std::string& texte) {
  MarquerSi(Modifie, texte != LireTexteCourt(&Annee().NomClasse));
  // The text is cut by characters before it is written, so a class name of 20 characters keeps its
  // first 16.
  EcrireTexteCourt(&Annee().NomClasse, LongueurNomClasseEleve, platform::PremiersCaracteres(texte, LongueurClasse));
  Validation.SignalerChangement();
}

std::uint32_t TModeleAnneeEleve::OptionDuRang(std::int32_t rang) const {
  // A lookup with find creates no entry for an empty rank; an entry made by reading would appear
  // as an added option in Lire.
  const auto o = Options.find(rang);
  return o != Options.end() ? o->second : 0;
}

// Removing a rank that holds nothing has no effect, and neither Modifie nor Validation is touched
// here.
void TModeleAnneeEleve::SupprimerOption(std::int32_t rang) { Options.erase(rang); }

void TModeleAnneeEleve::AffecterOption(std::int32_t rang, std::uint32_t matiere) { Options[rang] = matiere; }

void TModeleAnneeEleve::ChoisirMatiereOption(std::int32_t rang, std::uint32_t matiere) {
  // A rank outside 1 to NombreOptions or a subject number of 0 leaves the options as they are;
  // removal needs the empty subject's own number, tested next.
  if (rang < 1 || rang > NombreOptions || matiere == 0) return;
  if (matiere == TMatiere::NumeroVide(Base)) SupprimerOption(rang);
  else AffecterOption(rang, matiere);
}

// Blanks are trimmed because a missing first name or name leaves the joining blank at one end; a
// text made only of blanks then gives the title without a name.
std::string TModeleAnneeEleve::Titre() const {
  std::string nom = NumeroEleve != 0 ? eleve::GetPremierPrenomNom(Base, NumeroEleve) : std::string();
  while (!nom.empty() && nom.front() == ' ') nom.erase(nom.begin());
  while (!nom.empty() && nom.back() == ' ') nom.pop_back();
  if (AnneeEdition == 0) return nom.empty() ? TexteRessource(RS_caeAnneeEnCours) : caeFormater(RS_caeAnneeEnCoursDe, nom);
  if (AnneeEdition == 1)
    return nom.empty() ? TexteRessource(RS_caeAnneePrecedente) : caeFormater(RS_caeAnneePrecedenteDe, nom);
  return {};
}

// The closures keep their own copies of the ranks, subjects and record, so they stay valid after
// the arguments are gone; only base must outlive them.
TEnvoisCadre EnvoisAnneeEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee, const TypeEleve& copie,
                              bool modifie, const TChangementsOptions& changements) {
  TEnvoisCadre envois;
  if (!changements.Supprimees.empty())
    envois.push_back([base, eleve, genreAnnee, rangs = changements.Supprimees](TResultatParCode** r) {
      std::vector<std::uint32_t> liens;
      for (const auto& [rang, matiere] : rangs) {
        (void)matiere;
        TNetGenre* t = TRelationMatiereEleve::Table(base);
        const TPositionGardee garde(t);
        // Links are looked up by rank when the order runs, and a rank whose link is no longer
        // there is skipped.
        if (const std::uint32_t l = TRelationMatiereEleve::ChercherParOrdre(base, genreAnnee, eleve, rang)) liens.push_back(l);
      }
      // With no link left to delete, the step succeeds without sending an order.
      return liens.empty() || SupprimerTableauDeRelationsMatiereEleve(base, liens, r);
    });
  for (const auto& [rang, matiere] : changements.Changees)
    envois.push_back([base, eleve, genreAnnee, rang = rang, matiere = matiere](TResultatParCode** r) {
      TNetGenre* t = TRelationMatiereEleve::Table(base);
      const TPositionGardee garde(t);
      const std::uint32_t lien = TRelationMatiereEleve::ChercherParOrdre(base, genreAnnee, eleve, rang);
      TypeRelationMatiereEleve article;
      // A link that is missing or cannot be read counts as success, and the sequence goes on.
      if (lien == 0 || !TRelationMatiereEleve::Lire(base, lien, article)) return true;
      // This call is given no link number: it relies on the record made current by the search and
      // read above, while garde stays alive until the return. The link's ModaliteDElection is
      // passed back unchanged.
      return ModifierMatiereRelationMatiereEleveCourante(base, matiere, article.ModaliteDElection, r);
    });
  for (const auto& [rang, matiere] : changements.Ajoutees)
    envois.push_back([base, eleve, genreAnnee, rang = rang, matiere = matiere](TResultatParCode** r) {
      return CreerRelationMatiereEleve(base, matiere, eleve, rang, genreAnnee, 0, r);
    });
  // Option changes alone do not send the record, since they never raise the flag.
  if (modifie)
    envois.push_back([base, eleve, copie](TResultatParCode** r) { return ModifierEleveSurCopie(base, eleve, copie, r); });
  return envois;
}

}  // namespace brevanor
