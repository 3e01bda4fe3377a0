/*
 * Drives the panel where a room group receives, loses and reorders its rooms, and where the
 * group's courses are distributed among them. `Actualiser` builds `Modele` for the selected group;
 * the row counts and `Selections` mirror its tables by row number. An edit turns the selected rows
 * into identifiers, changes `Modele`, recalculates one of its steps, then refreshes the lists
 * before the buttons, which depend on the selections. The distribution asks for confirmation,
 * tries several option sets, keeps the one finding the most weeks and applies it only if the
 * conclusion allows.
 */
#include "engine/models/ModeleGestionGroupeSalles.h"

#include <algorithm>

#include "engine/rooms/GestionGroupeSalles.h"
#include "kernel/Traduire.h"
#include "model/people/Salles.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor {

namespace {

constexpr TLibelleModele gestionGroupeLibelles[] = {
    {"Fenetre", "WinArborescenceZOKSalleGroupeDeSalles"},
    {"LabelDoitSelectionnerGroupeSalle", "FicAffSalleGestionGroupeDoitSelectGroupeSalle"},
    {"BtnGenerer", "FicAffSalleGestionGroupeRepartir"},
    {"CheckBoxCoursExtraits", "FicAffSalleGestionGroupeCBCoursExtraits"},
    {"GroupBoxChoixSallesDuGroupe", "FicAffSalleGestionGroupeTitreGroupeBox"},
    {"ZoKPanelDisponibles", "FicAffSalleGestionSalles"},
    {"CheckBoxSallesExtraites", "FicAffSalleGestionGroupeCBSalleExtraite"},
    {"LabelTitreSallesTotales", "FicAffSalleGestionGroupeSallesTotale"},
    {"LabelTitreSallesTotales.Hint", "FicAffSalleGestionGroupeTitreSallesTotales"},
    {"LabelTitreSallePartielle", "FicAffSalleGestionGroupeSallesPartielle"},
    {"LabelTitreSallePartielle.Hint", "FicAffSalleGestionGroupeTitreSallesPartielles"},
    {"LabelTitreSallesIndisponibles", "FicAffSalleGestionGroupeSallesIndispo"},
    {"GroupBoxResterMemeSalle", "FicAffSalleGestionGroupeGBResterMemeSalle", " "},
    {"ComboBoxPriorite0", "FicAffSalleGestionGroupeCBPrioriteProfesseur"},
    {"ComboBoxPriorite1", "FicAffSalleGestionGroupeCBPrioriteClasse"},
};
constexpr std::uint8_t gestionGroupeQuestion = 1;
constexpr std::uint8_t gestionGroupeGenreClasse = 2;

std::string gestionGroupeFormat(std::string_view cle, std::initializer_list<TArgFormat> arguments) {
  std::string t;
  TraduireFormat(cle, arguments, t);
  return t;
}

// The three lists between which rooms can be moved. The unavailable rooms and the priorities stay
// out of it, so their selections are independent of these.
bool gestionGroupeListeDeSalles(std::uint8_t liste) {
  return liste == LGS_SallesTotales || liste == LGS_SallesPartielles || liste == LGS_SallesDuGroupe;
}

}  // namespace

// The index counts from 1: 3 reads element 2 and gives 505. Outside 1 to 7 the answer is 0, tested
// before the subtraction is used as a position.
std::int32_t TailleNecessaireGestionGroupe(std::int32_t index) {
  static constexpr std::array<std::int32_t, 7> largeurs{350, 470, 505, 730, 740, 740, 860};
  return index >= 1 && index <= 7 ? largeurs[static_cast<std::size_t>(index - 1)] : 0;
}

TBoutonsGestionGroupe BoutonsGestionGroupe(const TEtatGestionGroupe& etat) {
  TBoutonsGestionGroupe b;
  if (etat.Consultation) return b;
  // Distribution needs a group with several occurrences and no room still missing: 4 occurrences
  // with 1 missing room leave it off, while adding a selected room stays possible.
  b.Generer = etat.SallesManquantes == 0 && etat.OccurrencesGroupe >= 2;
  b.Retirer = etat.SelectionGroupe;
  b.AjouterTotale = etat.SelectionTotales && etat.OccurrencesGroupe > 1;
  b.AjouterPartielle = etat.SelectionPartielles && etat.OccurrencesGroupe > 1;
  return b;
}

// True when a selected row has an unselected one just above it, without going above `premiere`.
// With `premiere` 1, a selection of row 1 alone cannot rise, but row 2 alone can. The bound
// `premiere + 1` also keeps `i - 2` from wrapping on an empty or one-row list.
bool FlecheHautGestionGroupe(const std::vector<bool>& selection, std::size_t premiere, bool consultation) {
  if (consultation) return false;
  for (std::size_t i = selection.size(); i > premiere + 1; --i)
    if (selection[i - 1] && !selection[i - 2]) return true;
  return false;
}

bool FlecheBasGestionGroupe(const std::vector<bool>& selection, std::size_t premiere, bool consultation) {
  if (consultation) return false;
  // A selected block touching the end has no unselected row after it and cannot go down: rows 1
  // and 2 of three give false. Writing `i + 1 < size()` avoids the wrap that `size() - 1` would
  // have on an empty list.
  for (std::size_t i = premiere; i + 1 < selection.size(); ++i)
    if (selection[i] && !selection[i + 1]) return true;
  return false;
}

// The key of the refusal message, empty when the addition is accepted. With 5 occurrences and 3
// already held, adding 2 passes and adding 3 is refused. The sum is made in 64 bits so that it
// cannot wrap and let an excessive selection through.
std::string_view RefusAjoutGestionGroupe(std::uint32_t occurrences, std::uint32_t membres, std::uint32_t selection) {
  if (std::uint64_t{occurrences} < std::uint64_t{membres} + selection) return "FicAffSalleGestionGroupeAjoutImpossible";
  if (occurrences == 1) return "FicAffSalleGestionGroupeAjoutImpossibleSallePasGroupe";
  return {};
}

// Runs the option sets in order and keeps the attempt that found the most weeks of `w`. An attempt
// giving neither substitutions nor weeks counts as an interruption and discards what earlier
// attempts had found.
TResultatTentativesRepartition TenterRepartitions(const TTentativeRepartition& tentative,
                                                  const TypeDomaineHebdomadaire& w, bool coursExtraits) {
  TResultatTentativesRepartition garde;
  bool premiere = true;
  for (std::uint8_t options : OptionsTentativesRepartition) {
    TypeDomaineHebdomadaire trouvees;
    // With extracted courses only, bit 0 is forced on in every option set.
    std::optional<TSubstitutionRessources> s = tentative(coursExtraits ? options | 1 : options, trouvees);
    ++garde.Tentatives;
    // Weeks outside `w` are removed before counting, otherwise they could make a poorer attempt
    // win and prevent the equality with `w` that ends the search.
    trouvees = trouvees & w;
    if (!s.has_value() && trouvees.EstVide()) {
      garde.Substitutions.reset();
      garde.Trouvees = {};
      garde.Interrompue = true;
      return garde;
    }
    // The comparison is strict, so a tie keeps the earlier attempt: 4, 7 then 7 weeks keep the
    // second. `premiere` lets a first attempt with substitutions but no week be kept too; without
    // it the kept substitutions would be empty and the test below would stop the loop.
    if (premiere || trouvees.Compter() > garde.Trouvees.Compter()) {
      garde.Substitutions = std::move(s);
      garde.Trouvees = trouvees;
      premiere = false;
    }
    if (!garde.Substitutions.has_value() || garde.Trouvees == w) break;
  }
  return garde;
}

// Chooses the message and whether the substitutions are to be applied. The interruption is tested
// first because its empty set of weeks would otherwise pass for a finished distribution if `w`
// were empty too.
TConclusionRepartition ConclureRepartition(const TResultatTentativesRepartition& resultat,
                                           const TypeDomaineHebdomadaire& w,
                                           std::span<const TPeriodeNommee> periodes) {
  TConclusionRepartition c;
  const bool avec = resultat.Substitutions.has_value();
  if (resultat.Interrompue) {
    c.Cle = "FicAffSalleGestionGroupeInterruption";
  } else if (resultat.Trouvees == w) {
    c.Cle = "FicAffSalleGestionGroupeRepartitionTerminee";
    c.Appliquer = avec;
  } else if (resultat.Trouvees.EstVide()) {
    c.Cle = avec ? "FicAffSalleGestionGroupeAucuneSolution" : "FicAffSalleGestionGroupeInterruption";
  } else {
    for (const TPeriodeNommee& p : periodes) {
      // A period is named only when all its weeks were found: weeks 1 to 8 found do not satisfy a
      // period of weeks 1 to 10. An empty period is skipped, since it would pass the inclusion
      // test without having been distributed.
      if (p.second.EstVide() || !(p.second - resultat.Trouvees).EstVide()) continue;
      if (!c.Periodes.empty()) c.Periodes += ", ";
      c.Periodes += p.first;
    }
    // Weeks found that complete no period count as no solution, and nothing is applied.
    c.Cle = c.Periodes.empty() ? "FicAffSalleGestionGroupeAucuneSolution" : "FicAffSalleGestionGroupeSolutionTrouveeSurPeriode";
    c.Appliquer = !c.Periodes.empty() && avec;
  }
  return c;
}

TModeleGestionGroupeSalles::TModeleGestionGroupeSalles(TContexteApplication& contexte,
                                                       IApplicationGestionGroupe& application,
                                                       IRepartitionGestionGroupe& repartition)
    : Contexte(contexte), Application(application), Repartition(repartition) {}

TModeleGestionGroupeSalles::~TModeleGestionGroupeSalles() = default;

void TModeleGestionGroupeSalles::Creer() {
  Libelles = TraduireLibelles(gestionGroupeLibelles);
  Libelles["BtnAjouterSalleTotale"] = Libelles["BtnAjouterSallePartielle"] = "<<";
  Libelles["BtnSupprimerSalleTotale"] = ">>";
  IndexPriorite = 0;
  CoursExtraitsActif = !Application.BaseEnLectureSeule();
  MettreAJourBoutonIndispo();
}

void TModeleGestionGroupeSalles::Entrer() {
  Actif = true;
  Actualiser();
}

void TModeleGestionGroupeSalles::Actualiser() {
  const std::uint32_t salle = Application.SalleSelectionnee();
  const std::uint32_t periode = Application.PeriodeActive();
  // Computed before `Modele` is released, since its absence is one of the conditions. The
  // numbering is kept only when the group, the period and the course filter are those of the
  // previous model.
  const bool renumeroter =
      !Modele || GroupeModele != salle || PeriodeModele != periode || CoursExtraitsModele != CoursExtraits;
  Modele.reset();
  TNetBase* base = Application.Base();
  const std::uint32_t occurrences = salle != 0 ? TAccesSalles::GetNombreDOccurences(base, salle) : 0;
  // No room selected, or a room with a single occurrence, is not a group: the panel is hidden and
  // emptied. `Modele` stays null, which the other methods test before acting.
  if (occurrences <= 1) {
    FenetreVisible = false;
    NombreLignes.fill(0);
    ViderSelections();
    return;
  }
  Modele = std::make_unique<TInfosAffichageSalleGestionGroupe>(
      base, salle, renumeroter, SallesExtraites, IndexPriorite == 0 ? 0 : gestionGroupeGenreClasse, CoursExtraits,
      Application.SemainesPeriodeActive());
  GroupeModele = salle;
  PeriodeModele = periode;
  CoursExtraitsModele = CoursExtraits;
  // Must precede `RafraichirListes`, whose resizing keeps existing flags: rows selected in the
  // previous group would otherwise appear selected in this one.
  ViderSelections();
  RafraichirListes();
  MettreAJourBoutons();
  MettreAJourTitres();
  TitreGroupe = Application.TitreAffichage(salle) + " " + gestionGroupeFormat("FicAffSalleGestionGroupeTitre", {occurrences});
  FenetreVisible = true;
}

std::uint8_t TModeleGestionGroupeSalles::TablePriorite() const {
  return Modele && Modele->GenrePriorite == gestionGroupeGenreClasse ? TGS_Classes : TGS_Professeurs;
}

// Each list number is also its table number, except for the priority list, which shows the
// teachers or the classes according to the model's priority.
std::uint8_t TModeleGestionGroupeSalles::TableDeListe(std::uint8_t liste) const {
  return liste == LGS_Priorite ? TablePriorite() : liste;
}

// Gives identifiers rather than rows, so that the callers can still designate the elements after
// the tables are rebuilt. The rows of the group standing for a room still needed are skipped.
std::vector<std::uint32_t> TModeleGestionGroupeSalles::ElementsSelectionnes(std::uint8_t liste) const {
  std::vector<std::uint32_t> v;
  if (!Modele || liste >= NombreListesGestionGroupe) return v;
  const std::vector<bool>& s = Selections[liste];
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!s[i]) continue;
    const auto ligne = static_cast<std::int32_t>(i);
    if (liste == LGS_SallesDuGroupe && Modele->EstSalleNecessaire(ligne)) continue;
    v.push_back(Modele->Element(TableDeListe(liste), ligne));
  }
  return v;
}

void TModeleGestionGroupeSalles::RafraichirListes() {
  for (std::uint8_t l = 0; l < NombreListesGestionGroupe; ++l) {
    NombreLignes[l] = Modele ? Modele->NombreLignes(TableDeListe(l)) : 0;
    // The flags stay attached to row numbers, not to elements, and added rows start unselected.
    // This is why additions and removals clear the selections afterwards, and moves reselect by
    // identifier.
    Selections[l].resize(static_cast<std::size_t>(std::max(NombreLignes[l], 0)), false);
  }
  GenreListeRafraichie = Modele ? Modele->GenrePriorite : -1;
}

void TModeleGestionGroupeSalles::ViderSelections() {
  for (std::vector<bool>& s : Selections) std::fill(s.begin(), s.end(), false);
  TexteFantome.clear();
  GlisserInterdit = true;
}

void TModeleGestionGroupeSalles::MettreAJourBoutons() {
  const bool consultation = Application.BaseEnLectureSeule();
  const auto avec = [](const std::vector<bool>& s) { return std::find(s.begin(), s.end(), true) != s.end(); };
  TEtatGestionGroupe e;
  e.Consultation = consultation;
  if (Modele) {
    // Clamped at 0 before the conversion, as a negative count would become a huge unsigned one.
    // The same count serves below as the first movable row of the group: with 2 missing rooms,
    // nothing can rise above row 2.
    e.SallesManquantes = static_cast<std::uint32_t>(std::max(Modele->SallesManquantes, 0));
    e.OccurrencesGroupe = Modele->OccurencesGroupe;
  }
  e.SelectionGroupe = avec(Selections[LGS_SallesDuGroupe]);
  e.SelectionTotales = avec(Selections[LGS_SallesTotales]);
  e.SelectionPartielles = avec(Selections[LGS_SallesPartielles]);
  Boutons = BoutonsGestionGroupe(e);
  FlecheHautSalles = FlecheHautGestionGroupe(Selections[LGS_SallesDuGroupe], e.SallesManquantes, consultation);
  FlecheBasSalles = FlecheBasGestionGroupe(Selections[LGS_SallesDuGroupe], e.SallesManquantes, consultation);
  FlecheHautPriorites = FlecheHautGestionGroupe(Selections[LGS_Priorite], 0, consultation);
  FlechesBasPriorites = FlecheBasGestionGroupe(Selections[LGS_Priorite], 0, consultation);
}

void TModeleGestionGroupeSalles::MettreAJourTitres() {
  if (!Modele) return;
  TitreSallesDuGroupe =
      " " + gestionGroupeFormat("FicAffSalleGestionGroupeSallesDuGroupe", {Modele->OccurencesSalles, Modele->OccurencesGroupe});
}

void TModeleGestionGroupeSalles::MettreAJourBoutonIndispo() {
  SallesIndisposVisibles = Application.SallesIndisponiblesAffichees();
  ImageBoutonIndispo = SallesIndisposVisibles ? "BtnListeSupCacher" : "BtnListeSupAfficher";
  BulleBoutonIndispo = TexteModele(SallesIndisposVisibles ? "FicAffSalleGestionGroupeMasquerIndispo"
                                                          : "FicAffSalleGestionGroupeAfficherIndispo");
}

// Replaces the list's selection, ignoring rows out of range; on a read-only base the result is
// always an empty selection. The drag text and the buttons are derived from it at the end, so a
// selection must be changed through here or followed by `MettreAJourBoutons`.
void TModeleGestionGroupeSalles::Selectionner(std::uint8_t liste, const std::vector<std::int32_t>& lignes) {
  if (liste >= NombreListesGestionGroupe) return;
  std::vector<bool>& s = Selections[liste];
  std::fill(s.begin(), s.end(), false);
  if (!Application.BaseEnLectureSeule()) {
    for (std::int32_t l : lignes)
      if (l >= 0 && static_cast<std::size_t>(l) < s.size()) s[static_cast<std::size_t>(l)] = true;
  }
  // Only one of the three room lists holds a selection at a time, so the buttons and the drag have
  // a single source.
  if (gestionGroupeListeDeSalles(liste)) {
    for (std::uint8_t autre : {LGS_SallesTotales, LGS_SallesPartielles, LGS_SallesDuGroupe})
      if (autre != liste) std::fill(Selections[autre].begin(), Selections[autre].end(), false);
  }
  // A row standing for a room still needed cannot be selected, even among others: its presence
  // cancels the whole selection.
  if (liste == LGS_SallesDuGroupe && Modele) {
    for (std::size_t i = 0; i < s.size(); ++i)
      if (s[i] && Modele->EstSalleNecessaire(static_cast<std::int32_t>(i))) {
        std::fill(s.begin(), s.end(), false);
        break;
      }
  }
  const auto premiere = std::find(s.begin(), s.end(), true);
  if (premiere == s.end() || !Modele) {
    TexteFantome.clear();
    GlisserInterdit = true;
  } else {
    const auto ligne = static_cast<std::int32_t>(premiere - s.begin());
    const std::uint32_t e = Modele->Element(TableDeListe(liste), ligne);
    TexteFantome = liste == LGS_Priorite ? Modele->TextePriorite(Modele->GenrePriorite, e)
                                         : TAccesSalles::GetNom(Application.Base(), e);
    // Several rows are dragged under the name of the first: rows 2 and 5 show the text of row 2
    // followed by ", ...".
    if (std::count(s.begin(), s.end(), true) > 1) TexteFantome += ", ...";
    GlisserInterdit = false;
  }
  MettreAJourBoutons();
}

void TModeleGestionGroupeSalles::Reselectionner(std::uint8_t liste, const std::vector<std::uint32_t>& elements) {
  std::vector<std::int32_t> lignes;
  for (std::uint32_t e : elements) {
    const std::int32_t l = Modele ? Modele->LigneDe(TableDeListe(liste), e) : -1;
    if (l >= 0) lignes.push_back(l);
  }
  Selectionner(liste, lignes);
}

// The group accepts the three room lists, itself included for reordering; the two lists of
// available rooms accept only what leaves the group; the priorities accept only themselves. The
// unavailable rooms are neither source nor target.
bool TModeleGestionGroupeSalles::DepotAccepte(std::uint8_t source, std::uint8_t cible) const {
  if (cible == LGS_SallesDuGroupe) return gestionGroupeListeDeSalles(source);
  if (cible == LGS_SallesTotales || cible == LGS_SallesPartielles) return source == LGS_SallesDuGroupe;
  return cible == LGS_Priorite && source == LGS_Priorite;
}

void TModeleGestionGroupeSalles::Deposer(std::uint8_t source, std::uint8_t cible, std::optional<std::int32_t> ligne) {
  if (!DepotAccepte(source, cible)) return;
  if (cible == LGS_SallesDuGroupe && source != LGS_SallesDuGroupe) {
    AjouterSelection(source, ligne);
  } else if (source == LGS_SallesDuGroupe && cible != LGS_SallesDuGroupe) {
    // The target row is of no use when removing. Once this case and the addition are set aside,
    // source and target are the same list, which leaves a reordering.
    RetirerSelection();
  } else {
    Deplacer(cible, DGS_VersLaCible, ligne);
  }
}

void TModeleGestionGroupeSalles::DoubleCliquer(std::uint8_t liste) {
  if (liste == LGS_SallesTotales || liste == LGS_SallesPartielles) AjouterSelection(liste, std::nullopt);
  if (liste == LGS_SallesDuGroupe) RetirerSelection();
}

void TModeleGestionGroupeSalles::Informer(const std::string& texte, const std::string& titre) {
  (void)AfficherMessageDonnees(&Contexte, texte, GenreMessageInformation, BoutonsMessageOk, titre);
}

// Adds the rooms selected in that list to the group, at the given row if there is one. A refusal
// for lack of occurrences is shown and leaves everything as it was, selection included.
void TModeleGestionGroupeSalles::AjouterSelection(std::uint8_t liste, std::optional<std::int32_t> ligne) {
  if (!Modele || Application.BaseEnLectureSeule()) return;
  const std::vector<std::uint32_t> salles = ElementsSelectionnes(liste);
  if (salles.empty()) return;
  TNetBase* base = Application.Base();
  std::uint32_t somme = 0;
  // A selected room may itself be a group and counts for all its occurrences. In a group of 6
  // already holding 4, a room of 2 and a simple room make 4 + 3 = 7, which is refused.
  for (std::uint32_t s : salles) somme += TAccesSalles::GetNombreDOccurences(base, s);
  const std::string_view refus = RefusAjoutGestionGroupe(Modele->OccurencesGroupe, Modele->OccurencesSalles, somme);
  if (!refus.empty()) {
    Informer(TexteModele(refus));
    return;
  }
  const auto n = static_cast<std::int32_t>(salles.size());
  const std::int32_t refusees = Modele->AjouterSalles(salles, ligne);
  // A negative answer is reported as all n rooms refused, a positive one as that many out of n.
  // Only an answer of 0 or more goes on to clear the extraction marks and refresh the group.
  if (refusees != 0) Informer(TInfosAffichageSalleGestionGroupe::MessageAjoutImpossible(refusees < 0 ? n : refusees, n));
  if (refusees >= 0) {
    for (std::uint32_t s : salles) Application.MarquerSalleExtraite(s, false);
    Repartition.RafraichirGroupe(Modele->Groupe);
  }
  (void)Modele->Calculer(2);  // a failed step leaves its table empty, shown as such
  RafraichirListes();
  ViderSelections();
  // After the clearing, because the buttons and arrows are computed from the selections.
  MettreAJourBoutons();
  MettreAJourTitres();
  Application.ActualiserAffichages();
}

// The reverse of the addition: the rooms leaving the group are marked extracted, and only if the
// removal succeeded. The lists are recalculated and shown again in both cases, so the panel
// reflects what the model really holds.
void TModeleGestionGroupeSalles::RetirerSelection() {
  if (!Modele || Application.BaseEnLectureSeule()) return;
  const std::vector<std::uint32_t> salles = ElementsSelectionnes(LGS_SallesDuGroupe);
  if (salles.empty()) return;
  if (Modele->RetirerSalles(salles)) {
    for (std::uint32_t s : salles) Application.MarquerSalleExtraite(s, true);
    Repartition.RafraichirGroupe(Modele->Groupe);
  }
  (void)Modele->Calculer(3);  // a failed step leaves its table empty, shown as such
  RafraichirListes();
  ViderSelections();
  MettreAJourBoutons();
  MettreAJourTitres();
  Application.ActualiserAffichages();
}

void TModeleGestionGroupeSalles::Deplacer(std::uint8_t liste, std::uint8_t direction, std::optional<std::int32_t> ligne) {
  if (!Modele || Application.BaseEnLectureSeule()) return;
  // Read before the move, which changes the row numbers. `Reselectionner` then finds the same
  // elements at their new rows and, through `Selectionner`, updates the arrows; a repeated click
  // therefore keeps moving the same elements.
  const std::vector<std::uint32_t> elements = ElementsSelectionnes(liste);
  if (elements.empty()) return;
  if (liste == LGS_SallesDuGroupe) {
    (void)Modele->DeplacerSalles(direction, elements, ligne);  // rolled back whole when it fails
    (void)Modele->Calculer(4);
  } else {
    (void)Modele->DeplacerPriorites(direction, elements, ligne);
    (void)Modele->Calculer(5);
  }
  RafraichirListes();
  Reselectionner(liste, elements);
}

// No target row is given: the direction alone says where the selection goes, whereas a drop uses
// `DGS_VersLaCible` with its row.
void TModeleGestionGroupeSalles::CliquerFleche(std::uint8_t liste, bool haut) {
  if (liste == LGS_SallesDuGroupe || liste == LGS_Priorite) Deplacer(liste, haut ? DGS_Monter : DGS_Descendre, std::nullopt);
}

void TModeleGestionGroupeSalles::CliquerAffichageIndisponibles() {
  // The state belongs to the application; the button is then updated by reading it back rather
  // than by assuming the change.
  Application.AfficherSallesIndisponibles(!Application.SallesIndisponiblesAffichees());
  MettreAJourBoutonIndispo();
}

void TModeleGestionGroupeSalles::CliquerSallesExtraites(bool coche) {
  // Remembered even without a model, as `Actualiser` passes it to the next one built.
  SallesExtraites = coche;
  if (!Modele) return;
  Modele->SallesExtraitesSeulement = coche;
  (void)Modele->Calculer(1);
  RafraichirListes();
  MettreAJourTitres();
}

void TModeleGestionGroupeSalles::CliquerCoursExtraits(bool coche) {
  // `CoursExtraitsModele` is left as it was, so after a change of this filter the next
  // `Actualiser` sees a difference and asks for a renumbering.
  CoursExtraits = coche;
  if (!Modele) return;
  Modele->CoursExtraitsSeulement = coche;
  (void)Modele->ActualiserRessourcesConcernees();
  (void)Modele->Calculer(6);
  RafraichirListes();
  MettreAJourTitres();
  MettreAJourBoutons();
}

void TModeleGestionGroupeSalles::ChoisirPriorite(std::int32_t index) {
  IndexPriorite = index;
  if (Modele) Modele->GenrePriorite = index == 0 ? 0 : gestionGroupeGenreClasse;
  // The same row now designates an element of another table. Emptying the flags before the
  // resizing makes every row start unselected; otherwise the third teacher selected would become
  // the third class.
  Selections[LGS_Priorite].clear();
  RafraichirListes();
  MettreAJourBoutons();
}

// Only arms the timer; the bubble opens in `SurMinuterieBulle`, unless `FermerBulle` stops it
// before.
void TModeleGestionGroupeSalles::PresserRaison(std::int32_t ligne) {
  LigneBulle = ligne;
  MinuterieBulle = true;
}

void TModeleGestionGroupeSalles::FermerBulle() {
  MinuterieBulle = false;
  BulleOuverte = false;
  MessageBulle.clear();
  RaisonsBulle.clear();
}

void TModeleGestionGroupeSalles::SurMinuterieBulle() {
  const std::int32_t ligne = LigneBulle;
  // Stops the timer, so that it fires once per press, and clears any bubble already open. The row
  // is checked afterwards because the list may have changed since the press.
  FermerBulle();
  if (!Modele || ligne < 0 || ligne >= NombreLignes[LGS_SallesIndisponibles]) return;
  const std::uint32_t salle = Modele->Element(TGS_SallesIndisponibles, ligne);
  MessageBulle = gestionGroupeFormat("FicAffSalleGestionGroupeSalleIndispo", {Modele->TexteSalle(salle)});
  RaisonsBulle = TInfosAffichageSalleGestionGroupe::TexteIndisponibilite(Modele->RaisonsDeLigne(ligne));
  BulleOuverte = true;
}

// The content of a cell, left empty for a row or list out of range. The priority list gives the
// same text whatever the column, and so does a row of the group standing for a room still needed,
// in red italics.
TCelluleGestionGroupe TModeleGestionGroupeSalles::Cellule(std::uint8_t liste, std::int32_t ligne,
                                                          std::uint8_t colonne) const {
  TCelluleGestionGroupe c;
  if (!Modele || liste >= NombreListesGestionGroupe || ligne < 0 || ligne >= NombreLignes[liste]) return c;
  const std::uint32_t e = Modele->Element(TableDeListe(liste), ligne);
  if (liste == LGS_Priorite) {
    c.Texte = Modele->TextePriorite(Modele->GenrePriorite, e);
    return c;
  }
  if (liste == LGS_SallesDuGroupe && Modele->EstSalleNecessaire(ligne)) {
    c.Texte = TexteModele("FicAffSalleGestionGroupeSalleNecessaire");
    c.Rouge = c.Italique = true;
    return c;
  }
  TNetBase* base = Application.Base();
  switch (colonne) {
    case 1:
      c.Texte = Modele->TexteSalle(e);
      // Bold marks a room with several occurrences.
      c.Gras = TAccesSalles::GetNombreDOccurences(base, e) > 1;
      break;
    case 2:
      c.Texte = TAccesSalles::GetCapacite(base, e) == 0 ? " - " : Modele->TexteCapacite(e);
      break;
    case 3:
      c.Texte = Application.DureeCoursSalle(e);
      break;
    case 4:
      c.Image = liste == LGS_SallesIndisponibles;
      break;
    default:
      break;
  }
  return c;
}

// Checks first, then asks, then computes: up to the user's yes, each refusal returns without
// having changed anything. The work is done on the group and weeks read at the start.
void TModeleGestionGroupeSalles::CliquerRepartir() {
  if (!Modele || Application.BaseEnLectureSeule()) return;
  const std::uint32_t groupe = Modele->Groupe;
  const TypeDomaineHebdomadaire semaines = Application.SemainesPeriodeActive();
  const std::string libelle = Application.LibelleRessource(groupe);
  const std::string impossible = TexteModele("FicAffSalleGestionGroupeRepartitionImpossible");
  if (!Repartition.ACoursARepartir(groupe, semaines, CoursExtraits)) {
    // Two independent conditions choose the message: a period shorter than the full year, and the
    // restriction to extracted courses.
    const bool periode = !Application.PeriodeAnneeComplete();
    const std::string_view cle = periode && CoursExtraits ? "FicAffSalleGestionGroupePasDeCoursARepartirPeriodeExtrait"
                                 : periode                ? "FicAffSalleGestionGroupePasDeCoursARepartirPeriode"
                                 : CoursExtraits          ? "FicAffSalleGestionGroupePasDeCoursARepartirExtrait"
                                                          : "FicAffSalleGestionGroupePasDeCoursARepartir";
    Informer(gestionGroupeFormat(cle, {libelle}), impossible);
    return;
  }
  // A group enclosing this one that still has courses to distribute must be handled first; 0 means
  // there is none.
  if (const std::uint32_t pere = Repartition.GroupeEnglobantARepartir(groupe, semaines, CoursExtraits); pere != 0) {
    Informer(gestionGroupeFormat("FicAffSalleGestionGroupeRepartirPereDAbord", {libelle, Application.LibelleRessource(pere)}),
             impossible);
    return;
  }
  std::string question = gestionGroupeFormat(CoursExtraits ? "FicAffSalleGestionGroupeVoulezVousRepartirCoursExtraits"
                                                           : "FicAffSalleGestionGroupeVoulezVousRepartirCours",
                                             {libelle});
  if (Repartition.AmenagementsPerdus(groupe, semaines)) {
    const std::string periode =
        Application.PeriodeSurToutesLesSemaines() ? std::string() : " " + TexteModele("FicCalcuPeriodeActive");
    question += "\r\n" + gestionGroupeFormat("WinConstSuppressionCertainsAmenagements", {periode});
  }
  if (AfficherMessageDonnees(&Contexte, question, gestionGroupeQuestion, BoutonsModeleOuiNon) != ReponseModeleOui) return;

  // The priority genre and its order must be given before `Repartir` is called. Exclusive access
  // is requested only after the user's agreement, and its refusal ends the command without a
  // message.
  Repartition.DefinirPriorite(Modele->GenrePriorite, Modele->ListePriorite());
  if (!Application.DemandeExclusivite({})) return;
  std::string texte;
  {
    const TGardeTachesCalcul taches(Application, false);
    // The attempts are judged against this reduced set of weeks, and the conclusion must receive
    // the same one, since finding all of `w` is what counts as finished.
    const TypeDomaineHebdomadaire w = semaines & Repartition.SemainesRepresentatives();
    TResultatTentativesRepartition resultat;
    {
      IPatienceRepartition* patience = Application.AfficherAttente(TexteModele("FicAffSalleGestionGroupePatientez"),
                                                                   TexteModele("FicAffSalleGestionGroupeRepartitionEnCours"));
      // Hides the waiting window on leaving the block, even through an exception. The block ends
      // before the conclusion, so the window is gone when the next one or the message appears.
      struct TFin {
        IApplicationGestionGroupe& A;
        ~TFin() { A.MasquerAttente(); }
      } const fin{Application};
      resultat = TenterRepartitions(
          [&](std::uint8_t options, TypeDomaineHebdomadaire& trouvees) {
            return Repartition.Repartir(groupe, w, options, trouvees, patience);
          },
          w, CoursExtraits);
    }
    const std::vector<TPeriodeNommee> periodes = Repartition.Periodes();
    const TConclusionRepartition conclusion = ConclureRepartition(resultat, w, periodes);
    texte = conclusion.Periodes.empty() ? TexteModele(conclusion.Cle) : gestionGroupeFormat(conclusion.Cle, {conclusion.Periodes});
    if (conclusion.Appliquer && resultat.Substitutions.has_value()) {
      (void)Application.AfficherAttente(TexteModele("FicAffSalleGestionGroupePatientez"),
                                        TexteModele("FicAffSalleGestionGroupeMAJ"));
      struct TFin {
        IApplicationGestionGroupe& A;
        ~TFin() { A.MasquerAttente(); }
      } const fin{Application};
      // An empty text means success; otherwise the error replaces the conclusion's message, so the
      // user is not told of a distribution that was not applied.
      const std::string erreur = Repartition.AppliquerSubstitutions(*resultat.Substitutions);
      if (!erreur.empty()) texte = erreur;
    }
    Informer(texte);
    // Done whatever the outcome, after the message has been closed, while the task guard of this
    // block is still held.
    Repartition.RafraichirGroupe(groupe);
    Application.ActualiserAffichages();
  }
}

}  // namespace brevanor
