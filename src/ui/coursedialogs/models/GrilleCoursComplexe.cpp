/*
 * Turns the groups of precision of a complex course into grid columns and row titles, works out
 * the look of labels and cell halves, and carries a dropped resource through to the stored course.
 * The layout and decision functions keep no state: they depend on their arguments and, for texts
 * and ranks, on the base. The resource routines go through the timetable facade. A move is a
 * removal followed by an addition inside one transaction, and an addition first asks whether the
 * resource completes a group of the father, since that changes both the check applied and what is
 * stored.
 */
#include "ui/coursedialogs/models/GrilleCoursComplexe.h"

#include <algorithm>
#include <set>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/establishment/OccupationRessources.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/coursedialogs/models/ChoixCoursComplexe.h"
#include "model/orders/TableGenre.h"
#include "ui/grid/models/CouleursCellules.h"

namespace brevanor {

// Works in two passes: the teachers are gathered with their name rank, then sorted, and the labels
// are read in the sorted order. Each column gets the same placePere. A teacher found in two groups
// gives two columns, as nothing here merges duplicates.
std::vector<TColonneGrilleComplexe> ColonnesGrilleComplexe(TNetBase* base, const TPrecisionsCoursComplexe& precisions,
                                                           std::uint32_t placePere) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> parRang;  // (name rank, teacher)
  for (const auto& groupe : precisions.Groupes) {
    const std::uint32_t professeur = TRelationCoursRessource::GetNumeroRessource(base, groupe->RelationProfesseur);
    // A group whose teacher relation yields number 0 has no teacher to head a column, so the
    // result can be shorter than the list of groups.
    if (professeur == 0) continue;
    parRang.emplace_back(RangRessource(base, GenreProfesseur, professeur), professeur);
  }
  // Only the rank is compared, and the stable sort keeps teachers of equal rank in the order of
  // their groups, so columns don't swap from one call to the next.
  std::stable_sort(parRang.begin(), parRang.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TColonneGrilleComplexe> colonnes;
  TLibellesRessources libelles(base);
  for (const auto& [rang, professeur] : parRang) {
    (void)rang;
    colonnes.push_back({professeur, placePere, libelles.LibelleRessource(GenreProfesseur, professeur, 3, 0)});
  }
  return colonnes;
}

// Returns duree + 1 titles, one for each row boundary. With placePere 53, 20 steps a day and duree
// 3, the day step is 13: the titles are the starts of steps 13, 14 and 15, then the end of step
// 15. When the father is not placed they are the durations 0 to 3.
std::vector<std::string> TitresLignesGrilleComplexe(bool pereplace, std::uint32_t placePere, std::uint32_t duree,
                                                    std::uint32_t pasParJour, ITextesLignesGrilleComplexe& textes) {
  std::vector<std::string> titres;
  titres.reserve(duree + 1);
  // The place counts from the start of the week, whereas TexteHeure takes a step within the day.
  // The zero test avoids a division by zero when the grid has no steps.
  const std::uint32_t debut = pasParJour == 0 ? 0 : placePere % pasParJour;
  for (std::uint32_t i = 0; i <= duree; ++i) {
    if (!pereplace)
      titres.push_back(textes.TexteDuree(i));
    else if (i < duree)
      titres.push_back(textes.TexteHeure(0, debut + i));
    else
      titres.push_back(i == 0 ? textes.TexteHeure(0, debut) : textes.TexteHeure(1, debut + i - 1));
  }
  return titres;
}

std::string TTextesLignesBase::TexteDuree(std::uint32_t pas) {
  std::string texte;
  TOutilDuree::FormaterNombreDePas(Contexte, pas, texte);
  return texte;
}

// Without class services for this base the title is empty, and the row itself remains.
std::string TTextesLignesBase::TexteHeure(std::uint32_t bord, std::uint32_t pas) {
  IServicesClasses* s = ServicesDesClasses(Contexte, Numero);
  return s == nullptr ? std::string() : s->TexteHeurePlace(bord, pas);
}

// Labels are stored in pairs, index 2 * colonne + quinzaine, whatever is shown. With columns 80
// wide, affichage 2 puts labels of width 40 at 0, 40, 80 and 120; affichage 1 shows only the odd
// indexes, 80 wide, at 0 and 80.
TEtiquettesQuinzaines DisposerEtiquettesQuinzaines(int colonnesVisibles, int largeurColonne, std::uint8_t affichage) {
  TEtiquettesQuinzaines e{};
  const bool deux = affichage == 2;
  int x = 0;
  for (int colonne = 0; colonne < ColonnesVisiblesGrilleComplexe; ++colonne)
    for (int quinzaine = 0; quinzaine < 2; ++quinzaine) {
      TEtiquetteQuinzaine& l = e[static_cast<std::size_t>(2 * colonne + quinzaine)];
      l.Accentuee = !deux;
      l.Largeur = deux ? largeurColonne / 2 : largeurColonne;
      l.Visible = colonne < colonnesVisibles && (deux || quinzaine == affichage);
      // A hidden label must not advance x, or the next visible one would leave a gap. It keeps
      // Gauche 0 from the initialisation of the array.
      if (!l.Visible) continue;
      l.Gauche = x;
      x += l.Largeur;
    }
  return e;
}

bool PlaceOccupeeCarte(TypeDiagnostics causes) {
  return causes.Contient(DiagOccupe) || causes.Contient(DiagOccupeVerrouilleSouple) ||
         causes.Contient(DiagOccupeVerrouilleDure);
}

// The sum is made on 64 bits so that a large start cannot wrap and pass the test. A card may end
// exactly on the last place: start 98 and length 2 fit in a week of 100 places, start 99 does not.
bool CarteHorsSemaine(std::uint32_t debut, std::uint32_t longueur, std::uint32_t placesSemaine) {
  return std::uint64_t{debut} + longueur > placesSemaine;
}

namespace {

bool Rencontre(TypeDiagnostics a, TypeDiagnostics b) { return (a.Bits & b.Bits) != 0; }

}  // namespace

// The order of the tests is the priority: a forbidding cause hides a softenable one, and the
// second diagnostic counts only when the first holds neither kind. A forbidding cause found only
// in causesComplementaires therefore doesn't give Grille.
TEtatDemiCase EtatDemiCase(TypeDiagnostics causes, TypeDiagnostics causesComplementaires) {
  if (Rencontre(causes, CausesInterdisantPlace())) return TEtatDemiCase::Grille;
  if (Rencontre(causes, CausesPlaceAssouplissable())) return TEtatDemiCase::Cyan;
  TypeDiagnostics nouvelles;
  nouvelles.Bits = causesComplementaires.Bits & ~causes.Bits;
  return Rencontre(nouvelles, CausesPlaceAssouplissable()) ? TEtatDemiCase::CyanAvecCarre : TEtatDemiCase::Pale;
}

// Decides only, and changes nothing: the caller carries out the returned outcome. From the
// father's list, a target without a session gives Rien, and only a class or part dropped elsewhere
// has an effect.
TIssueDepotRessource IssueDepotRessource(TSourceGlisser source, TCibleDepot cible, bool seanceCible, bool memeSeance,
                                         bool ligneClasseOuPartie) {
  using I = TIssueDepotRessource;
  if (source == TSourceGlisser::ListePere) {
    switch (cible) {
      case TCibleDepot::ListeOrigine: return I::Rien;
      case TCibleDepot::ListeSeances: return seanceCible ? I::AjouterASeance : I::Rien;
      case TCibleDepot::Carte: return seanceCible ? I::AjouterAColonneCarte : I::Rien;
      case TCibleDepot::Ailleurs: return ligneClasseOuPartie ? I::RetirerPartitions : I::Rien;
    }
    return I::Rien;
  }
  // From the session list: a card of another session takes the resource; the same session
  // keeps it; anywhere else asks to take it off.
  if (cible == TCibleDepot::Carte && seanceCible) return memeSeance ? I::Rien : I::DeplacerVersSeance;
  if (cible == TCibleDepot::ListeOrigine) return I::Rien;
  // Reached for the session list, for a card without a session and for a drop outside the targets.
  return I::DemanderRetrait;
}

// ---- Resources of a session

std::uint32_t GroupeCompleteParRessource(TNetBase* base, std::uint32_t seance, std::uint8_t genre,
                                         std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
  // Only classes and class parts can complete a group, so any other genre gives 0 before the base
  // is read.
  if (genre != GenreClasse && genre != GenrePartieDeClasse) return 0;
  TypeCours s;
  if (!TCours::Lire(base, seance, s)) return 0;
  const std::uint32_t pere = TCours::NumeroPere(base, seance);
  // A course without a father, or which is its own father, has no groups to inherit from.
  if (pere == 0 || pere == seance) return 0;
  // Genre and number are kept together because a class and a part may carry the same number.
  std::set<std::pair<std::uint8_t, std::uint32_t>> presentes;
  for (const std::uint8_t g : {GenreClasse, GenrePartieDeClasse})
    for (const std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, seance, g, semaines))
      presentes.insert({g, r});
  // The first complete group in the order of the father's list wins. Take a group made of class 4
  // and part 9: if the session holds class 4, adding part 9 returns the group. With a further part
  // 12 that is absent from the session, the group is passed over.
  for (const std::uint32_t groupe :
       TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, pere, GenreGroupe, semaines)) {
    const auto composantes = TAccesGroupes::ComposantesDeGroupe(base, groupe);
    if (composantes.count({genre, ressource}) == 0) continue;
    bool complete = true;
    for (const auto& c : composantes) {
      // The resource being added is not in the session yet, so it must not count as missing;
      // components of other genres don't matter.
      if (c == std::pair{genre, ressource} || (c.first != GenreClasse && c.first != GenrePartieDeClasse)) continue;
      if (presentes.count(c) == 0) {
        complete = false;
        break;
      }
    }
    if (complete) return groupe;
  }
  return 0;
}

namespace {

void Montrer(const TMessageGrilleComplexe& message, const std::string& texte) {
  // Calling an empty std::function throws, so a caller with nothing to show may pass an empty one.
  if (message) message(texte);
}

// Does nothing when the facade has no context or when there is no refresh list for its base; the
// change already made to the course stands.
void MarquerRessource(TEmploiDuTemps& facade, std::uint8_t genre, std::uint32_t ressource) {
  if (facade.Contexte() == nullptr) return;
  if (TRessourcesARafraichir* r =
          RessourcesAMettreAJour(*facade.Contexte(), static_cast<std::int32_t>(facade.NumeroDeBase())))
    r->AjouterRessource(genre, ressource);
}

// The course table back on the course at the end.
struct TRetourCours {
  TNetBase* Base;
  std::uint32_t Cours;
  ~TRetourCours() {
    if (Base != nullptr) (void)TCours::Table(Base)->AllerA(Cours);
  }
};

}  // namespace

// Refusals run from the most specific to the most general: already in the session, held by the
// father only through a group, then not available for the course. Each shows its message and
// leaves the base unchanged. A failure of the final order returns false without a message.
bool AjouterRessourceSeance(TEmploiDuTemps& facade, std::uint32_t seance, std::uint8_t genre, std::uint32_t ressource,
                            const TMessageGrilleComplexe& message) {
  TNetBase* base = facade.NetBase();
  TypeCours s;
  if (base == nullptr || !TCours::Lire(base, seance, s)) return false;
  TRetourCours retour{base, seance};
  const TypeDomaineHebdomadaire w = TCours::GetSemainesDeLAnnee(base, seance);
  const std::uint32_t pere = TCours::NumeroPere(base, seance);
  if (TRelationCoursRessource::ParcourirRessourcesApparentees(base, genre, ressource, seance, {}, true, false, false,
                                                              false, w)) {
    Montrer(message, TraduireOuCle(genre == GenreClasse ? "FicCrsCoClasseEstdejaDansCours" : "FicCrsCoEstdejaDansCours"));
    return false;
  }
  // A father holding a group never holds its classes and parts directly (the resource orders
  // take them off): a class or part that completes a group in the session is added as that
  // group, before the refusal of the resources the father holds only through a group.
  const std::uint32_t groupe = GroupeCompleteParRessource(base, seance, genre, ressource, w);
  if (groupe == 0 && RessourceViaGroupe(base, genre, ressource, pere, w)) {
    Montrer(message, TraduireOuCle("FicCrsCoManipulerViaGroupe"));
    return false;
  }
  if (!RessourceAjoutableAuCours(base, seance, genre, ressource, w, true)) {
    Montrer(message, TLibellesRessources(base).LibelleRessource(genre, ressource, 0, 0) + " " +
                         TraduireOuCle("FicCrsCoDisponiblePourCours"));
    return false;
  }
  // From here on the group replaces the class or part, both in the order and in the refresh mark,
  // so the two name the same resource.
  const std::uint8_t genreAjoute = groupe != 0 ? GenreGroupe : genre;
  const std::uint32_t ajoute = groupe != 0 ? groupe : ressource;
  // The order returns 0 on success; the resource is marked for refresh only after that.
  if (ModifierRessourcesUnCours(facade, seance, genreAjoute, {}, {ajoute}, w) != 0) return false;
  MarquerRessource(facade, genreAjoute, ajoute);
  return true;
}

bool RetirerRessourceCours(TEmploiDuTemps& facade, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  TNetBase* base = facade.NetBase();
  TypeCours c;
  if (base == nullptr || !TCours::Lire(base, cours, c)) return false;
  // Without checks: a session gives up a class or class part its father holds too (the father
  // keeps it), which the component check would refuse.
  if (ModifierRessourcesUnCours(facade, cours, genre, {ressource}, {}, TCours::GetSemainesDeLAnnee(base, cours),
                                ORC_SansComposantes) != 0)
    return false;
  MarquerRessource(facade, genre, ressource);
  return true;
}

// Equal sessions are refused at once, as the move would only take the resource off and put it
// back. The removal comes first, so the checks of the addition already see the base without the
// resource on its origin.
bool DeplacerRessourceSeance(TEmploiDuTemps& facade, std::uint32_t origine, std::uint32_t cible, std::uint8_t genre,
                             std::uint32_t ressource, const TMessageGrilleComplexe& message) {
  TNetBaseZoK* base = facade.NetBase();
  if (base == nullptr || origine == cible) return false;
  TTransactionGardee transaction(base->DebuterTransaction(false));
  if (!RetirerRessourceCours(facade, origine, genre, ressource) ||
      !AjouterRessourceSeance(facade, cible, genre, ressource, message)) {
    // Covers both failures: if the addition is refused, the removal already made is undone with
    // it.
    transaction.Annuler();
    return false;
  }
  // Validation can fail even though both steps succeeded. The error is owned here, so its message
  // is read before it is freed.
  if (TErreur* erreur = transaction.Valider()) {
    Montrer(message, erreur->Message());
    Liberer(erreur);
    return false;
  }
  return true;
}

}  // namespace brevanor
