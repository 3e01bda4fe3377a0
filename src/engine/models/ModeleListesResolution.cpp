/*
 * Turns the rows of three lists (courses, subject weights, subject-pair constraints) into cell
 * texts and chooser entries, and turns the user's choices into calls on Source. The model keeps
 * course numbers, weight rows and packed subject pairs; course texts, durations and constraint
 * records are asked of Source when needed, so a change there shows at the next read. DefinirCours,
 * DefinirClasse and DefinirPaires fill the lists, and the other methods then take a row number,
 * where a row out of range gives an empty answer or no change. The modifying methods do not test
 * consultation mode themselves: the caller has to ask EditionPermise or SuppressionPossible first.
 */
#include "engine/models/ModeleListesResolution.h"

#include <algorithm>

#include "core/objects/Frequences.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Each entry pairs a resource key with its French text. The keys share the prefix that the
// constructor gives to LibellesRessources, so a new key has to start with it too.
constexpr TChaineDeRessource RS_LstResListeCours{"FicCoherenceVariable_RS_ListeCours", "Liste des cours"};
constexpr TChaineDeRessource RS_LstResSupprimerSelection{"FicCoherenceVariable_RS_SupprimerSelection", "Supprimer la sélection"};
constexpr TChaineDeRessource RS_LstResBoutonListeCours{"FicCoherenceVariable_RS_BoutonListeCours", "Afficher la liste des cours"};
constexpr TChaineDeRessource RS_LstResPoidsPedagogiques{"FicCoherenceVariable_RS_PoidsPedagogiques", "Poids pédagogiques"};
constexpr TChaineDeRessource RS_LstResContraintesMatieres{"FicCoherenceVariable_RS_ContraintesMatieres", "Contraintes matières"};
constexpr TChaineDeRessource RS_LstResColonneDureeLong{"FicCoherenceVariable_RS_ColonneDureeLong", "Durée"};
constexpr TChaineDeRessource RS_LstResColonneDuree{"FicCoherenceVariable_RS_ColonneDuree", "Durée"};
constexpr TChaineDeRessource RS_LstResColonneFreqLong{"FicCoherenceVariable_RS_ColonneFreqLong", "Fréquence"};
constexpr TChaineDeRessource RS_LstResColonneFreq{"FicCoherenceVariable_RS_ColonneFreq", "F."};
constexpr TChaineDeRessource RS_LstResColonneMatiereLong{"FicCoherenceVariable_RS_ColonneMatiereLong", "Matière"};
constexpr TChaineDeRessource RS_LstResColonneMatiere{"FicCoherenceVariable_RS_ColonneMatiere", "Matière"};
constexpr TChaineDeRessource RS_LstResColonneProfLong{"FicCoherenceVariable_RS_ColonneProfLong", "Professeurs"};
constexpr TChaineDeRessource RS_LstResColonneProf{"FicCoherenceVariable_RS_ColonneProf", "Professeur"};
constexpr TChaineDeRessource RS_LstResColonneClasseLong{"FicCoherenceVariable_RS_ColonneClasseLong", "Classes et parties"};
constexpr TChaineDeRessource RS_LstResColonneClasse{"FicCoherenceVariable_RS_ColonneClasse", "Classe"};
constexpr TChaineDeRessource RS_LstResColonneSalleLong{"FicCoherenceVariable_RS_ColonneSalleLong", "Salles"};
constexpr TChaineDeRessource RS_LstResColonneSalle{"FicCoherenceVariable_RS_ColonneSalle", "Salle"};
constexpr TChaineDeRessource RS_LstResColonnePoidsLong{"FicCoherenceVariable_RS_ColonnePoidsLong", "Poids pédagogiques"};
constexpr TChaineDeRessource RS_LstResColonnePoids{"FicCoherenceVariable_RS_ColonnePoids", "Poids"};
constexpr TChaineDeRessource RS_LstResColonneNbCoursLong{"FicCoherenceVariable_RS_ColonneNbCoursLong", "Nombre de cours"};
constexpr TChaineDeRessource RS_LstResColonneNbCours{"FicCoherenceVariable_RS_ColonneNbCours", "Cours"};
constexpr TChaineDeRessource RS_LstResColonneMatiere1{"FicCoherenceVariable_RS_ColonneMatiere1", "Matière A"};
constexpr TChaineDeRessource RS_LstResColonneMatiere2{"FicCoherenceVariable_RS_ColonneMatiere2", "Matière B"};
constexpr TChaineDeRessource RS_LstResColonneIncDJLong{"FicCoherenceVariable_RS_ColonneIncDJLong", "Incompatibilités matières en demi-journée"};
constexpr TChaineDeRessource RS_LstResColonneIncJLong{"FicCoherenceVariable_RS_ColonneIncJLong", "Incompatibilités matières en journée"};
constexpr TChaineDeRessource RS_LstResColonneInc2JLong{"FicCoherenceVariable_RS_ColonneInc2JLong", "Incompatibilités matières sur 2 jours"};
constexpr TChaineDeRessource RS_LstResColonneMaxDJLong{"FicCoherenceVariable_RS_ColonneMaxDJLong", "Max horaire matière par demi-journée"};
constexpr TChaineDeRessource RS_LstResColonneMaxJLong{"FicCoherenceVariable_RS_ColonneMaxJLong", "Max horaire matière par journée"};
constexpr TChaineDeRessource RS_LstResColonneIncompatibilite{"FicCoherenceVariable_RS_ColonneIncompatibilite", "Incomp."};
constexpr TChaineDeRessource RS_LstResColonneDemiJournee{"FicCoherenceVariable_RS_ColonneDemiJournee", "1/2 j"};
constexpr TChaineDeRessource RS_LstResColonneJournee{"FicCoherenceVariable_RS_ColonneJournee", "j"};
constexpr TChaineDeRessource RS_LstResColonneDeuxJours{"FicCoherenceVariable_RS_ColonneDeuxJours", "2j"};
constexpr TChaineDeRessource RS_LstResColonneMaxH{"FicCoherenceVariable_RS_ColonneMaxH", "Max h."};
constexpr TChaineDeRessource RS_LstResPoidsPedagogique{"FicCoherenceVariable_RS_PoidsPedagogique", "Poids pédagogique"};
constexpr TChaineDeRessource RS_LstResMaximumHoraire{"FicCoherenceVariable_RS_MaximumHoraire", "Maximum horaire"};
constexpr TChaineDeRessource RS_LstResBoutonFermer{"FicCoherenceVariable_RS_BoutonFermer", "Fermer"};

// The constructor loads the captions from this table alone: a constant declared above but not
// listed here would not reach Libelles.
const TChaineDeRessource* const lstResLibelles[] = {
    &RS_LstResListeCours, &RS_LstResSupprimerSelection, &RS_LstResBoutonListeCours, &RS_LstResPoidsPedagogiques,
    &RS_LstResContraintesMatieres, &RS_LstResColonneDureeLong, &RS_LstResColonneDuree, &RS_LstResColonneFreqLong,
    &RS_LstResColonneFreq, &RS_LstResColonneMatiereLong, &RS_LstResColonneMatiere, &RS_LstResColonneProfLong,
    &RS_LstResColonneProf, &RS_LstResColonneClasseLong, &RS_LstResColonneClasse, &RS_LstResColonneSalleLong,
    &RS_LstResColonneSalle, &RS_LstResColonnePoidsLong, &RS_LstResColonnePoids, &RS_LstResColonneNbCoursLong,
    &RS_LstResColonneNbCours, &RS_LstResColonneMatiere1, &RS_LstResColonneMatiere2, &RS_LstResColonneIncDJLong,
    &RS_LstResColonneIncJLong, &RS_LstResColonneInc2JLong, &RS_LstResColonneMaxDJLong, &RS_LstResColonneMaxJLong,
    &RS_LstResColonneIncompatibilite, &RS_LstResColonneDemiJournee, &RS_LstResColonneJournee,
    &RS_LstResColonneDeuxJours, &RS_LstResColonneMaxH, &RS_LstResPoidsPedagogique, &RS_LstResMaximumHoraire,
    &RS_LstResBoutonFermer};

// The frequencies a chooser offers, as the course stores them: every week, either fortnight,
// week A, week B (frequency, week choice).
constexpr std::uint8_t lstResFrequences[4][2] = {{2, 0}, {3, 3}, {0, 1}, {1, 2}};

// States 1 to 3 count as placed and block a frequency change; 0 and 4 do not.
bool lstResPlace(std::uint8_t etat) { return etat >= 1 && etat <= 3; }

}  // namespace

// The source is kept by reference, so it must outlive the model. The lists stay empty until the
// Definir methods are called.
TModeleListesResolution::TModeleListesResolution(ISourceListesResolution& source, std::uint32_t placesParJour)
    : Source(source), PlacesParJour(placesParJour) {
  Libelles = LibellesRessources("FicCoherenceVariable_RS_", lstResLibelles);
}

// --- Courses -----------------------------------------------------------------------------------------

TCelluleCoursResolution TModeleListesResolution::Cellule(std::int32_t ligne, TColonneCours colonne) {
  // This default cell, with no text and not editable, is the answer for a row out of range or a
  // course that no longer exists.
  TCelluleCoursResolution c;
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(ListeCours.size())) return c;
  const std::uint32_t cours = ListeCours[static_cast<std::size_t>(ligne)];
  // ListeCours holds bare numbers and can still name a course deleted elsewhere, so existence is
  // checked before its texts are read.
  if (!Source.CoursExiste(cours)) return c;
  const TTextesCoursResolution t = Source.TextesCours(cours);
  switch (colonne) {
    case ColDuree: c.Texte = t.Duree; break;
    // The frequency is always centred, and underlined when the weeks differ: a text "Q1" becomes
    // "$_Q1" in that case, "$Q1" otherwise.
    case ColFrequence: c.Texte = "$" + std::string(t.SemainesDifferentes ? "_" : "") + t.Frequence; break;
    case ColMatiere: c.Texte = t.Matiere; break;
    case ColProfesseurs: c.Texte = t.Professeurs; break;
    case ColClasses: c.Texte = t.Classes; break;
    case ColSalles: c.Texte = t.Salles; break;
  }
  c.Affiche = c.Texte;
  // The markers come off in the order they were put on: "$_Q1" loses "$" and is centred, then
  // loses "_" and is underlined, leaving "Q1". Testing "_" first would miss it behind the "$".
  if (!c.Affiche.empty() && c.Affiche.front() == '$') {
    c.Affiche.erase(0, 1);
    c.Centre = true;
  }
  if (!c.Affiche.empty() && c.Affiche.front() == '_') {
    c.Affiche.erase(0, 1);
    c.Souligne = true;
  }
  // The duration is editable whatever the course's state, unlike the frequency, which depends on
  // whether the course is placed.
  if (colonne == ColDuree) c.Editable = true;
  if (colonne == ColFrequence) {
    const std::uint8_t etat = Source.EtatCours(cours);
    c.Editable = etat == 0 || etat == 4;
  }
  return c;
}

std::vector<std::string> TModeleListesResolution::DureesProposees(std::int32_t ligne, std::int32_t& index,
                                                                 std::uint32_t& premiere) {
  std::vector<std::string> l;
  // -1 means that no entry is selected; it remains when the row is out of range or when the
  // course's duration lies outside its own bounds.
  index = -1;
  premiere = 0;
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(ListeCours.size())) return l;
  const TDureesCoursCoherence d = Source.DureesCours(ListeCours[static_cast<std::size_t>(ligne)]);
  // The caller gets the first duration to turn a list position back into a duration: premiere +
  // position. With bounds 2 to 6 and a current duration of 4, the list has five entries, premiere
  // is 2 and index is 2.
  premiere = d.DureeMin;
  for (std::uint32_t pas = d.DureeMin; pas <= d.DureeMax; ++pas) l.push_back(Source.TexteDuree(pas));
  if (d.Duree >= d.DureeMin && d.Duree <= d.DureeMax) index = static_cast<std::int32_t>(d.Duree - d.DureeMin);
  return l;
}

void TModeleListesResolution::ChoisirDuree(std::int32_t ligne, std::uint32_t duree) {
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(ListeCours.size())) return;
  const std::uint32_t cours = ListeCours[static_cast<std::size_t>(ligne)];
  // The duration is a number of steps, not a list position. Choosing the current value again is
  // ignored, which spares the user the course sheet's checks and confirmations.
  if (Source.DureesCours(cours).Duree != duree) Source.ModifierDureeCours(cours, duree);
}

// True means that a change was sent to the source, not that the result was read back. A bad row, a
// placed course or an identical frequency and week choice gives false.
bool TModeleListesResolution::ChoisirFrequence(std::int32_t ligne, std::uint8_t frequence, std::uint8_t drapeaux) {
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(ListeCours.size())) return false;
  const std::uint32_t cours = ListeCours[static_cast<std::size_t>(ligne)];
  if (lstResPlace(Source.EtatCours(cours))) return false;
  std::uint8_t f = 0, d = 0;
  Source.FrequenceCours(cours, f, d);
  // Both values have to match to skip the write: the same frequency with another week choice is a
  // real change.
  if (f == frequence && d == drapeaux) return false;
  Source.ModifierFrequenceCours(cours, frequence, drapeaux);
  return true;
}

std::vector<std::string> TModeleListesResolution::FrequencesProposees(std::int32_t ligne, std::int32_t& index) {
  std::vector<std::string> l;
  index = -1;
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(ListeCours.size())) return l;
  // These starting values are the "every week" pair of the table.
  std::uint8_t f = 2, d = 0;
  Source.FrequenceCours(ListeCours[static_cast<std::size_t>(ligne)], f, d);
  for (std::int32_t i = 0; i < 4; ++i) {
    l.push_back(LibelleFrequence(lstResFrequences[i][0]));
    // The match is on the frequency alone, so a course stored as (3, 1) still selects entry 1,
    // whose pair is (3, 3). The four frequencies differ, so at most one entry matches; without a
    // match index stays -1.
    if (f == lstResFrequences[i][0]) index = i;
  }
  return l;
}

bool TModeleListesResolution::ChoisirFrequenceProposee(std::int32_t ligne, std::int32_t index) {
  // The bound follows the four rows of lstResFrequences and has to change with them.
  if (index < 0 || index > 3) return false;
  // A bad row needs no exit here, since ChoisirFrequence refuses it below.
  std::uint8_t f = 2, d = 0;
  if (ligne >= 0 && ligne < static_cast<std::int32_t>(ListeCours.size()))
    Source.FrequenceCours(ListeCours[static_cast<std::size_t>(ligne)], f, d);
  // A course already of that frequency keeps its week choice.
  const std::uint8_t frequence = lstResFrequences[index][0];
  // For a course at (3, 1), entry 1 sends (3, 1) again and nothing changes; for one at (2, 0), the
  // same entry sends (3, 3).
  return ChoisirFrequence(ligne, frequence, f == frequence ? d : lstResFrequences[index][1]);
}

std::vector<std::string> TModeleListesResolution::PoidsProposes() {
  std::vector<std::string> l;
  // Position and weight coincide because the list starts at 0. The upper bound is the one
  // ChoisirPoids enforces.
  for (std::uint32_t i = 0; i <= 10; ++i) l.push_back(std::to_string(i));
  return l;
}

bool TModeleListesResolution::SuppressionPossible(const std::vector<std::int32_t>& lignes) {
  return !lignes.empty() && !Source.EnConsultation();
}

void TModeleListesResolution::SupprimerCoursSelectionnes(const std::vector<std::int32_t>& lignes) {
  // Rows are turned into course numbers before anything is deleted, because row numbers stop being
  // valid once the list shrinks.
  std::vector<std::uint32_t> aSupprimer;
  for (std::int32_t l : lignes) {
    if (l < 0 || l >= static_cast<std::int32_t>(ListeCours.size())) continue;
    const std::uint32_t c = ListeCours[static_cast<std::size_t>(l)];
    // Child courses in the selection are passed over without a message, as are courses already
    // gone.
    if (Source.CoursExiste(c) && !Source.EstFils(c)) aSupprimer.push_back(c);
  }
  if (!aSupprimer.empty()) Source.SupprimerCours(aSupprimer);
  // The list is pruned by what still exists, not by what was requested: a locked course that the
  // source refused to delete keeps its row, while a course that vanished for another reason loses
  // its own.
  std::erase_if(ListeCours, [&](std::uint32_t c) { return !Source.CoursExiste(c); });
}

void TModeleListesResolution::RaccourcirPourBouton(std::vector<TBoiteDockee>& boites, std::int32_t hauteurClient,
                                                   std::int32_t hauteurBouton) {
  // Room is kept for the button plus 4 pixels. With a client height of 600 and a button of 25, the
  // limit is 571: a box at 400 with height 180 ends at 580, so it loses 29 and ends at 551. The
  // cut is this fixed amount, not the overshoot, and unavailability grids keep their height.
  const std::int32_t limite = hauteurClient - hauteurBouton - 4;
  for (TBoiteDockee& b : boites)
    if (!b.GrilleIndisponibilites && b.Haut + b.Hauteur > limite) b.Hauteur -= hauteurBouton + 4;
}

std::int32_t TModeleListesResolution::HauteurListeFlottante(std::int32_t hauteurLigne, std::int32_t epaisseurTrait,
                                                            std::int32_t lignes) {
  // One row more than lignes is counted, and the product is taken in 64 bits so that a long list
  // cannot overflow before the clamp. With 18 + 1 pixels per row, 12 rows give 19 * 13 = 247, 5
  // rows give 114 raised to 200, and 30 rows give 589 cut to 450.
  const std::int64_t h = static_cast<std::int64_t>(hauteurLigne + epaisseurTrait) * (static_cast<std::int64_t>(lignes) + 1);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(h, 200, 450));
}

// --- Weights -------------------------------------------------------------------------------------------

void TModeleListesResolution::DefinirClasse(std::uint8_t genre, std::uint32_t numero, std::uint8_t genreSecondaire,
                                            std::uint32_t secondaire) {
  // Kind 2 is a class and 0 means none. The weights fall back on the secondary resource but the
  // constraints do not: a resource of kind 1 with class 12 as secondary gives weights for 12 and
  // constraints for 0.
  ClassePoids = genre == 2 ? numero : genreSecondaire == 2 ? secondaire : 0;
  // The pairs themselves are not touched here; DefinirPaires loads them and sets this class again
  // from its own argument.
  ClasseContraintes = genre == 2 ? numero : 0;
  RelirePoids();
  const TLimitesPoidsResolution l = Source.LimitesPoids();
  // Entry 0 stands for "no limit", so a position in either list is the limit itself. The day list
  // runs to twice the scale: with a scale of 10, half-days offer 0 to 10 and the day 0 to 20.
  ListeLimitesDemiJournee = {TexteAucuneValeur()};
  for (std::uint32_t i = 1; i <= l.Echelle; ++i) ListeLimitesDemiJournee.push_back(std::to_string(i));
  ListeLimitesJour = {TexteAucuneValeur()};
  for (std::uint32_t i = 1; i <= 2 * l.Echelle; ++i) ListeLimitesJour.push_back(std::to_string(i));
  // A stored limit beyond the list selects the last entry: 14 on a half-day list ending at 10
  // gives 10. The list holds at least its "none" entry, so size() - 1 cannot wrap.
  auto borne = [](std::uint32_t v, const std::vector<std::string>& liste) {
    return static_cast<std::int32_t>(std::min<std::size_t>(v, liste.size() - 1));
  };
  IndexLimiteJour = borne(l.Jour, ListeLimitesJour);
  IndexLimiteMatin = borne(l.Matin, ListeLimitesDemiJournee);
  IndexLimiteApresMidi = borne(l.ApresMidi, ListeLimitesDemiJournee);
}

void TModeleListesResolution::RelirePoids() {
  // Clearing first leaves the list empty when no class is chosen, instead of showing the previous
  // class's rows.
  LignesPoids.clear();
  if (ClassePoids != 0) LignesPoids = Source.PoidsClasse(ClassePoids);
}

void TModeleListesResolution::ChoisirPoids(std::int32_t ligne, std::uint32_t poids) {
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(LignesPoids.size()) || poids > 10) return;
  // This reference points into LignesPoids, which RelirePoids replaces, so p must not be used
  // after that call.
  const TPoidsMatiereResolution& p = LignesPoids[static_cast<std::size_t>(ligne)];
  if (p.Poids == poids) return;
  // The recalculation runs when the source accepted the weight, that is when the class-subject
  // relation exists. The rows are reread in both cases, to show what the base really holds.
  if (Source.ModifierPoids(ClassePoids, p.Matiere, poids)) Source.RecalculerPoids();
  RelirePoids();
}

void TModeleListesResolution::ChangerLimites(std::int32_t jour, std::int32_t matin, std::int32_t apresMidi) {
  const TLimitesPoidsResolution l = Source.LimitesPoids();
  // Positions double as limit values, and a chooser with nothing selected (-1) counts as 0, no
  // limit.
  const auto v = [](std::int32_t i) { return static_cast<std::uint32_t>(std::max(i, 0)); };
  // Comparing with freshly read limits means that just the changed ones are written: moving the
  // morning from 4 to 5 causes a single call, with limit 1 and value 5.
  if (v(jour) != l.Jour) Source.ModifierLimitePoids(0, v(jour));
  if (v(matin) != l.Matin) Source.ModifierLimitePoids(1, v(matin));
  if (v(apresMidi) != l.ApresMidi) Source.ModifierLimitePoids(2, v(apresMidi));
  IndexLimiteJour = jour;
  IndexLimiteMatin = matin;
  IndexLimiteApresMidi = apresMidi;
}

// --- Subject constraints -------------------------------------------------------------------------------

void TModeleListesResolution::DefinirPaires(std::uint32_t classe, const std::vector<std::uint32_t>& enregistrements) {
  ClasseContraintes = classe;
  PairesMatieres.clear();
  for (std::uint32_t e : enregistrements) {
    std::uint32_t a = 0, b = 0;
    std::uint8_t genre = 0;
    // Records that no longer exist, those whose subjects are not in ascending order and those of
    // kind 3 get no row; kind 3 has no column in GenresContraintes. A subject paired with itself
    // is kept.
    if (!Source.LireContrainteMatiere(e, a, b, genre) || b < a || genre == 3) continue;
    // The widening comes before the shift, since shifting a 32-bit value by 32 is undefined.
    // Subjects 3 and 5 give 3 * 2^32 + 5 = 12884901893, and comparing such numbers sorts by first
    // subject, then by second.
    const std::uint64_t paire = static_cast<std::uint64_t>(a) << 32 | b;
    // Inserting at the lower bound keeps the vector sorted and each pair unique: several records
    // of different kinds on the same two subjects share one row, and their kinds fill its columns.
    auto i = std::lower_bound(PairesMatieres.begin(), PairesMatieres.end(), paire);
    if (i == PairesMatieres.end() || *i != paire) PairesMatieres.insert(i, paire);
  }
}

// Undoes the packing of DefinirPaires. On false, a and b are left untouched, so callers must test
// the result before using them.
bool TModeleListesResolution::PaireDe(std::int32_t ligne, std::uint32_t& a, std::uint32_t& b) const {
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(PairesMatieres.size())) return false;
  const std::uint64_t p = PairesMatieres[static_cast<std::size_t>(ligne)];
  a = static_cast<std::uint32_t>(p >> 32);
  b = static_cast<std::uint32_t>(p & 0xFFFFFFFFu);
  return true;
}

std::string TModeleListesResolution::NomMatiereCellule(std::int32_t ligne, std::int32_t colonne) {
  std::uint32_t a = 0, b = 0;
  if (!PaireDe(ligne, a, b)) return {};
  // Column 0 is the first subject; any other value gives the second.
  return Source.NomMatiere(colonne == 0 ? a : b);
}

std::string TModeleListesResolution::BulleMatiere(std::int32_t ligne, std::int32_t colonne) {
  std::uint32_t a = 0, b = 0;
  if (!PaireDe(ligne, a, b)) return {};
  const std::uint32_t m = colonne == 0 ? a : b;
  // The limit of 9 covers the code and its separator together; the name is added afterwards and is
  // not shortened by it.
  return platform::PremiersCaracteres(Source.CodeMatiere(m) + " - ", 9) + Source.NomMatiere(m);
}

bool TModeleListesResolution::Croix(std::int32_t ligne, std::uint8_t genre) {
  std::uint32_t a = 0, b = 0, maximum = 0;
  // The row test comes first, so the source is not queried with a pair that was never read. The
  // maximum is required by the call but unused here.
  return PaireDe(ligne, a, b) && Source.ContrainteExiste(ClasseContraintes, a, b, genre, maximum);
}

std::string TModeleListesResolution::TexteMaximum(std::int32_t ligne, std::uint8_t genre) {
  std::uint32_t a = 0, b = 0, maximum = 0;
  if (!PaireDe(ligne, a, b) || !Source.ContrainteExiste(ClasseContraintes, a, b, genre, maximum)) return {};
  return Source.TexteDuree(maximum);
}

void TModeleListesResolution::BasculerIncompatibilite(std::int32_t ligne, std::uint8_t genre) {
  std::uint32_t a = 0, b = 0, maximum = 0;
  if (!PaireDe(ligne, a, b)) return;
  // A toggle: the record's existence is the whole state of an incompatibility, so it is created
  // with a maximum of 0, which Croix ignores.
  if (Source.ContrainteExiste(ClasseContraintes, a, b, genre, maximum))
    Source.SupprimerContrainte(ClasseContraintes, a, b, genre);
  else
    Source.CreerContrainte(ClasseContraintes, a, b, genre, 0);
}

std::vector<std::string> TModeleListesResolution::MaximaProposes() const {
  std::vector<std::string> l{TexteAucuneValeur()};
  // Written as pas + 1 <= PlacesParJour because PlacesParJour - 1 would wrap to a huge unsigned
  // value for 0 places. With 8 places the entries are "none" and then 1 to 7 steps, so a position
  // equals its number of steps.
  for (std::uint32_t pas = 1; pas + 1 <= PlacesParJour; ++pas) l.push_back(Source.TexteDuree(pas));
  return l;
}

std::uint32_t TModeleListesResolution::MaximumCourant(std::int32_t ligne, std::uint8_t genre) {
  std::uint32_t a = 0, b = 0, maximum = 0;
  // 0 stands for "no maximum" and matches the first entry of MaximaProposes.
  if (!PaireDe(ligne, a, b) || !Source.ContrainteExiste(ClasseContraintes, a, b, genre, maximum)) return 0;
  return maximum;
}

void TModeleListesResolution::ChoisirMaximum(std::int32_t ligne, std::uint8_t genre, std::uint32_t valeur) {
  std::uint32_t a = 0, b = 0, maximum = 0;
  if (!PaireDe(ligne, a, b)) return;
  const bool existe = Source.ContrainteExiste(ClasseContraintes, a, b, genre, maximum);
  // A missing record counts as 0, so choosing "none" where there is no constraint does nothing.
  // Otherwise, with a stored maximum of 4, choosing 0 deletes the record and 6 modifies it;
  // without a record, 3 creates one.
  if (valeur == (existe ? maximum : 0)) return;
  if (existe && valeur == 0)
    Source.SupprimerContrainte(ClasseContraintes, a, b, genre);
  else if (existe)
    Source.ModifierMaximumContrainte(ClasseContraintes, a, b, genre, valeur);
  else
    Source.CreerContrainte(ClasseContraintes, a, b, genre, valeur);
}

}  // namespace brevanor
