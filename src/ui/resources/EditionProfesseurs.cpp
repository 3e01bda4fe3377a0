/*
 * Carries the edits made in the teacher list through to the database. The entry points that change
 * data take the context of the course sheets, give up when it holds no base, run an order on the
 * teacher table and then have the display services re-sort or refresh. The single-teacher orders
 * act on the table's current record, so the table is first moved to the teacher and its position
 * kept. In the creation line, one typing state spans two cells: the surname is only stored, and
 * the first name that follows creates the teacher. Changes of a selection ask for confirmation
 * before touching several teachers.
 */
#include "ui/resources/EditionProfesseurs.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/QuestionsActions.h"

namespace brevanor {

namespace {

constexpr std::int32_t epFormatNomPrenom = 2;
constexpr std::size_t epLongueurSaisie = 255;
constexpr std::uint32_t epSortieAnnulation = 2, epSortieBit16 = 16;

// Stands in when the context supplies no services, so callers get a usable reference and need no
// null test.
IServicesEditionProfesseurs epServicesDefaut;

TContexteFichesCours* epContexte() { return ContexteFichesCours(); }

// Accepts a null context as well, which lets the end of a text entry beep and refresh before
// anything has checked the context.
IServicesEditionProfesseurs& epServices(TContexteFichesCours* k) {
  return k != nullptr && k->EditionProfesseurs != nullptr ? *k->EditionProfesseurs : epServicesDefaut;
}

TTraductionAction epTraduction(TContexteFichesCours* k) {
  if (k != nullptr && k->TraductionProfesseurs) return k->TraductionProfesseurs;
  return [](std::string_view cle) { return TraduireOuCle(cle); };
}

std::string epNom(TNetBase* base, std::uint32_t professeur) {
  return TAccesProfesseurs::GetNomFormate(base, professeur, epFormatNomPrenom);
}

// The text without its blanks at both ends, cut to the characters kept (never inside a
// UTF-8 sequence).
std::string epTexteSaisi(const std::string& texte) {
  // The parameter is an unsigned char so that bytes of accented letters compare as values from 128
  // up and never match a blank.
  const auto blanc = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  // A text made only of blanks brings debut up to fin, and the substr at the end then gives an
  // empty string.
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin && blanc(static_cast<unsigned char>(texte[debut]))) ++debut;
  while (fin > debut && blanc(static_cast<unsigned char>(texte[fin - 1]))) --fin;
  std::size_t octets = debut, caracteres = 0;
  // Each turn takes a lead byte and then its continuation bytes (10xxxxxx), so the limit counts
  // characters, not bytes. "é" is C3 A9: the first step takes C3, the inner loop takes A9, and one
  // character is counted. A text of 300 "é" (600 bytes) is cut to 255 characters in 510 bytes.
  while (octets < fin && caracteres < epLongueurSaisie) {
    ++octets;
    while (octets < fin && (static_cast<unsigned char>(texte[octets]) & 0xC0) == 0x80) ++octets;
    ++caracteres;
  }
  return texte.substr(debut, octets - debut);
}

// A refused order may leave no result object, which reads here as an empty message. The string
// returned is independent of the result, so it stays valid once the result is released.
std::string epMessage(TResultatParCode* r) { return r != nullptr ? r->Message() : std::string(); }

// The order's refusal shown as a notice (its message, when it has one).
void epMontrerRefus(TResultatParCode* r, const std::string& titre) {
  TQuestionAction q;
  q.Titre = titre;
  q.Texte = epMessage(r);
  q.Toujours = true;
  MontrerAvisAction(q, true);
}

// The confirmation of a change of several teachers: asked when two or more are treated, under
// the confirmation preference unless it is always asked.
bool epConfirmer(TContexteFichesCours* k, std::size_t nombre, const char* cle, bool toujours) {
  // Zero or one teacher counts as confirmed without a question; callers reject an empty selection
  // themselves beforehand.
  if (nombre < 2) return true;
  TQuestionAction q;
  q.Texte = epTraduction(k)(cle);
  q.Demander = true;
  q.Toujours = toujours;
  return PoserQuestionAction(q, k->AfficherConfirmations);
}

// The re-sort after a change of the column: pending, or at once.
void epApresChangement(IServicesEditionProfesseurs& s, std::int32_t colonne, bool immediat) {
  // Only a change in the column the list is sorted on can upset its order, so other columns just
  // refresh the display.
  if (s.CritereTriProfesseurs() == colonne) {
    if (immediat)
      s.TrierProfesseurs();
    else
      s.MarquerTriProfesseursEnAttente();
  }
  s.ActualiserAffichages();
}

// Releases the result and hands the success flag through unchanged. An order whose refusal message
// must be shown cannot go through here, since the message has to be read before the release.
bool epResultat(bool fait, TResultatParCode* r) {
  Liberer(r);
  return fait;
}

// One teacher's substitute status change; false with the refusal when a step was refused.
bool epChangerStatutRemplacant(TNetBase* base, IServicesEditionProfesseurs& s, std::uint32_t professeur, bool activer,
                             bool desactiver, bool avecMatieres, std::string& refus) {
  TResultatParCode* r = nullptr;
  // With either flag set, the status written is the value of activer, so desactiver alone writes
  // false. With neither, the status stays as it is, and a teacher who is not a potential
  // substitute is passed over as a success.
  if (activer || desactiver) {
    if (!ModifierRemplacantPotentielProfesseurNumero(base, professeur, activer, &r)) {
      refus = epMessage(r);
      Liberer(r);
      return false;
    }
    Liberer(r);
  } else if (!TAccesProfesseurs::GetRemplacantPotentiel(base, professeur)) {
    return true;
  }
  // The old relations go before new ones are made, so the teacher ends with the subjects taught
  // now and nothing left from an earlier setting. This also happens on activation without
  // subjects, which leaves no relation.
  if (s.ARelationsRemplacant(professeur) && !s.SupprimerRelationsRemplacant(professeur, refus)) return false;
  if (desactiver || !avecMatieres) return true;
  // The first refused relation stops the loop with earlier steps already done; the caller cancels
  // its transaction to undo them.
  for (const std::uint32_t matiere : MatieresEnseigneesProfesseur(base, professeur))
    if (!s.CreerRelationRemplacant(professeur, matiere, refus)) return false;
  return true;
}

}  // namespace

// Gathers what refers to a teacher as a set of bits, one per kind of reference, which the
// deletions mask with the kinds that forbid deleting. A teacher that cannot be read gives an empty
// set, so callers test existence first.
TReferencesProfesseur ReferencesProfesseur(TNetBase* base, std::uint32_t professeur) {
  TReferencesProfesseur references = 0;
  TypeProfesseur p;
  if (!TAccesProfesseurs::LireArticle(base, professeur, p)) return references;
  if (TAccesProfesseurs::EstVideArticle(p)) references |= 1ull << RefProfesseurVide;
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, professeur)) {
    TypeCours c;
    // A relation whose course cannot be read adds no reference.
    if (!TCours::Lire(base, TRelationCoursRessource::GetNumeroCours(base, relation), c)) continue;
    // Class councils are told apart from other courses so that a refusal can name the right
    // reason.
    references |= 1ull << (c.StatutCours == SC_ConseilDeClasse ? RefProfesseurConseils : RefProfesseurCours);
  }
  TUtilisationsProfesseur rencontres{};
  // The usage set is an array of bytes: the rank divided by 8 gives the byte and the remainder
  // gives the bit. A rank of 10, for instance, would be bit 2 of byte 1.
  rencontres[RefProfesseurRencontres / 8] = static_cast<std::uint8_t>(1u << (RefProfesseurRencontres % 8));
  const TUtilisationsProfesseur u = TAccesProfesseurs::Utilisations(base, professeur, rencontres);
  if ((u[RefProfesseurRencontres / 8] & rencontres[RefProfesseurRencontres / 8]) != 0)
    references |= 1ull << RefProfesseurRencontres;
  return references;
}

std::vector<std::uint32_t> MatieresEnseigneesProfesseur(TNetBase* base, std::uint32_t professeur) {
  return MatieresEnseigneesDuRemplacant(base, professeur);
}

bool CreerNomProfesseurLigneCreation(TSaisieListeProfesseurs& saisie) {
  // Nothing is created yet: the surname waits here because the next cell overwrites ValeurSaisie
  // with the first name.
  saisie.ValeurMemorisee = saisie.ValeurSaisie;
  return true;
}

// Second half of the creation: joins the surname memorised earlier to the first name just typed. A
// refused creation returns before any row is added.
bool CreerPrenomProfesseurLigneCreation(TSaisieListeProfesseurs& saisie) {
  TContexteFichesCours* k = epContexte();
  if (k == nullptr || k->Base == nullptr) return false;
  TResultatParCode* r = nullptr;
  const bool fait = CreerProfesseur(k->Base, saisie.ValeurMemorisee, saisie.ValeurSaisie, true, &r);
  Liberer(r);
  if (!fait) return false;
  // The creation leaves the new teacher as the table's current record, and this is the only way
  // its number is obtained. Nothing that moves the table may come between the two calls.
  const std::uint32_t professeur = TAccesProfesseurs::NumeroCourant(k->Base);
  SetExtraitProfesseur(k->Base, professeur, true);
  saisie.LignesAjoutees = true;
  epServices(k).AjouterLigneNouveauProfesseur(professeur);
  return true;
}

// Ends the typing in a text cell, either in the creation line or on an existing teacher through
// appliquer. True means that the entry was accepted and that editing may go on; an accepted entry
// can therefore still return false. A refusal also sets CodeSortie to 0.
bool TerminerSaisieTexteProfesseur(TSaisieListeProfesseurs& saisie, TFinSaisieProfesseur& fin,
                                   const std::string& texte, const std::function<bool(const std::string&)>& appliquer) {
  TContexteFichesCours* k = epContexte();
  IServicesEditionProfesseurs& s = epServices(k);
  saisie.ValeurSaisie = epTexteSaisi(texte);
  // Worked out from the exit state before a refusal can reset CodeSortie. For an empty cell, state
  // 16 with code 2 gives true, state 16 with code 0 gives false, and state 18 gives false whatever
  // the code, because the cancel bit (2) is set.
  const bool continuer = fin.CelluleVide && (fin.EtatSortie & epSortieAnnulation) == 0 &&
                         ((fin.EtatSortie & epSortieBit16) == 0 || fin.CodeSortie == 2);
  bool accepte = false;
  if (fin.LigneCreation) {
    if (fin.Colonne == ColonneProfesseurNom)
      accepte = CreerNomProfesseurLigneCreation(saisie);
    else if (fin.Colonne == ColonneProfesseurPrenom)
      accepte = CreerPrenomProfesseurLigneCreation(saisie);
    if (accepte) {
      // A created teacher is sorted into place at once, while a change to an existing row only
      // leaves the sort pending.
      s.TrierProfesseurs();
      s.ActualiserAffichages();
    }
  } else {
    // An empty appliquer counts as a refusal.
    accepte = appliquer && appliquer(saisie.ValeurSaisie);
    if (accepte) epApresChangement(s, fin.Colonne, false);
  }
  if (!accepte) {
    s.Bip();
    TQuestionAction q;
    q.Texte = epTraduction(k)("FicRessoProfesseurDejaDansListe");
    q.Toujours = true;
    MontrerAvisAction(q, true);
    fin.CodeSortie = 0;
    return false;
  }
  return continuer;
}

bool ModifierMaxHeuresServicesProfesseurLigne(std::uint32_t professeur, std::int32_t ligne) {
  TContexteFichesCours* k = epContexte();
  // A negative number of minutes marks a row that is no valid choice, and nothing is changed.
  const std::int32_t minutes = MinutesChoixMaxHeuresServices(ligne);
  if (k == nullptr || k->Base == nullptr || minutes < 0) return false;
  if (!TAccesProfesseurs::Existe(k->Base, professeur)) return false;
  bool fait = false;
  {
    // The inner block ends the guard's life before the sort is marked and the displays refresh, so
    // these find the table back at its own position.
    const TPositionGardee position(TAccesProfesseurs::Table(k->Base));
    TAccesProfesseurs::Table(k->Base)->AllerA(professeur);
    TResultatParCode* r = nullptr;
    // Durations are stored as fractions of a day of 1440 minutes: 90 minutes become 0.0625 and 18
    // hours (1080 minutes) become 0.75.
    fait = epResultat(ModifierMaxHeuresServicesProfesseur(k->Base, static_cast<double>(minutes) / 1440.0, &r), r);
  }
  if (fait) epApresChangement(epServices(k), ColonneProfesseurMaxHeuresServices, false);
  return fait;
}

bool ModifierHeuresPremierePeriodeProfesseur(std::uint32_t professeur, const std::string& texte) {
  TContexteFichesCours* k = epContexte();
  std::uint32_t heures = 0;
  // Text that does not read as a number of hours is rejected before any order runs.
  if (k == nullptr || k->Base == nullptr || !LireHeuresPremierePeriode(epTexteSaisi(texte), heures)) return false;
  if (!TAccesProfesseurs::Existe(k->Base, professeur)) return false;
  bool fait = false;
  TResultatParCode* r = nullptr;
  {
    const TPositionGardee position(TAccesProfesseurs::Table(k->Base));
    TAccesProfesseurs::Table(k->Base)->AllerA(professeur);
    fait = epResultat(ModifierNombreHeuresP1Professeur(k->Base, heures, &r), r);
  }
  // Giving hours other than zero also makes the teacher a potential substitute. Zero hours leave
  // the status alone, so clearing the hours does not withdraw it.
  if (fait && heures != 0 && !TAccesProfesseurs::GetRemplacantPotentiel(k->Base, professeur)) {
    // The pointer may still hold the first order's released result, so the second order starts
    // from null.
    r = nullptr;
    fait = epResultat(ModifierRemplacantPotentielProfesseurNumero(k->Base, professeur, true, &r), r);
  }
  epServices(k).ActualiserAffichages();
  return fait;
}

// Writes the opposite of the status read at the time of the call. The displays refresh even when
// the order is refused, so that the cell shows the stored value again.
bool BasculerRemplacantPotentielProfesseur(std::uint32_t professeur) {
  TContexteFichesCours* k = epContexte();
  if (k == nullptr || k->Base == nullptr || !TAccesProfesseurs::Existe(k->Base, professeur)) return false;
  TResultatParCode* r = nullptr;
  const bool fait = epResultat(ModifierRemplacantPotentielProfesseurNumero(
                                      k->Base, professeur, !TAccesProfesseurs::GetRemplacantPotentiel(k->Base, professeur), &r),
                                  r);
  epServices(k).ActualiserAffichages();
  return fait;
}

namespace {

// The teacher made current for the current-teacher procedure, the table's position kept.
bool epSurProfesseur(TNetBase* base, std::uint32_t professeur,
                     const std::function<bool(TResultatParCode**)>& procedure) {
  // Tested before the move, so that a teacher deleted meanwhile never leads the procedure to act
  // on another record.
  if (!TAccesProfesseurs::Existe(base, professeur)) return false;
  const TPositionGardee position(TAccesProfesseurs::Table(base));
  TAccesProfesseurs::Table(base)->AllerA(professeur);
  TResultatParCode* r = nullptr;
  return epResultat(procedure(&r), r);
}

}  // namespace

// Edits a cell whose value is picked from a choice. The result says whether editing should
// continue, not whether the change was made: a successful change of status returns false.
bool EditerChoixProfesseur(std::int32_t colonne, std::uint32_t professeur, bool ligneCreation) {
  TContexteFichesCours* k = epContexte();
  if (ligneCreation || k == nullptr || k->Base == nullptr) return false;
  TNetBase* base = k->Base;
  IServicesEditionProfesseurs& s = epServices(k);
  // A copy taken before the change, because whether editing continues depends on the former
  // civility or discipline.
  TypeProfesseur avant;
  if (!TAccesProfesseurs::LireArticle(base, professeur, avant)) return false;
  if (colonne == ColonneProfesseurDemiPension) return !ModifierDemiPensionSelection();
  if (colonne == ColonneProfesseurRemplacant) {
    (void)BasculerRemplacantPotentielProfesseur(professeur);
    return false;
  }
  std::uint32_t valeur = 0;
  // A choice given up ends here with nothing written or refreshed.
  if (!s.ChoisirValeurProfesseur(colonne, professeur, valeur)) return false;
  bool fait = false, continuer = false;
  switch (colonne) {
    case ColonneProfesseurCivilite:
      fait = epSurProfesseur(base, professeur, [&](TResultatParCode** r) { return ModifierCiviliteProfesseur(base, valeur, r); });
      // Editing continues only when the former civility was below 2; replacing one of 2 or more
      // stops there.
      continuer = fait && avant.Civilite < 2;
      if (fait) s.MettreAJourCiviliteServices(professeur);
      break;
    case ColonneProfesseurDiscipline:
      fait = epSurProfesseur(base, professeur,
                             [&](TResultatParCode** r) { return ModifierDisciplineProfesseur(base, valeur, r); });
      // The former discipline counts as unset when it is 0 or the base's own empty discipline, and
      // only then does editing continue.
      continuer = fait && (avant.Discipline == 0 || avant.Discipline == TDiscipline::NumeroVide(base));
      if (fait) s.MettreAJourTitresGrilleZoom();
      break;
    case ColonneProfesseurStatut:
      fait = epSurProfesseur(base, professeur, [&](TResultatParCode** r) { return ModifierStatutProfesseur(base, valeur, r); });
      break;
    case ColonneProfesseurMaxHeuresServices:
      (void)ModifierMaxHeuresServicesProfesseurLigne(professeur, static_cast<std::int32_t>(valeur));
      return false;
    case ColonneProfesseurMatierePref:
      fait = epSurProfesseur(base, professeur,
                             [&](TResultatParCode** r) { return ModifierMatierePrefProfesseur(base, valeur, r); });
      continuer = true;
      break;
    default:
      return false;
  }
  // A change of civility or preferred subject, like a refused order, refreshes the displays
  // without touching the sort.
  if (fait && colonne != ColonneProfesseurCivilite && colonne != ColonneProfesseurMatierePref)
    epApresChangement(s, colonne, false);
  else
    s.ActualiserAffichages();
  return continuer;
}

// Opens the window that edits a cell. Both exits return false, so the result tells nothing about
// what the window did.
bool EditerFenetreProfesseur(std::int32_t colonne, std::uint32_t professeur, bool ligneCreation) {
  TContexteFichesCours* k = epContexte();
  if (ligneCreation || k == nullptr || k->Base == nullptr || !TAccesProfesseurs::Existe(k->Base, professeur))
    return false;
  IServicesEditionProfesseurs& s = epServices(k);
  // Read before a window opens, so the later tests use the sort in force when the edit began.
  const std::int32_t tri = s.CritereTriProfesseurs();
  if (colonne == ColonneProfesseurAHE || colonne == ColonneProfesseurDecharge) {
    if (s.OuvrirFenetreProfesseur(colonne, professeur, {})) {
      // A sort on ColonneProfesseurHSA is also marked after either of these two columns changes,
      // not just a sort on the edited column itself.
      if (tri == colonne || tri == ColonneProfesseurHSA) s.MarquerTriProfesseursEnAttente();
      s.ActualiserAffichages();
    }
  } else if (colonne >= ColonneProfesseurTempsTravailPremiere && colonne <= ColonneProfesseurTempsTravailDerniere) {
    (void)s.OuvrirFenetreProfesseur(colonne, professeur, {});
    if (s.AffichageIndisponibilitesProfesseurs()) s.ActualiserAffichageCourant();
    // The columns from the first to the last of this range are treated as a group: editing one
    // marks the sort pending when the list is sorted on another of them.
    if (tri >= ColonneProfesseurTempsTravailPremiere && tri <= ColonneProfesseurTempsTravailDerniere)
      s.MarquerTriProfesseursEnAttente();
  } else if (colonne == ColonneProfesseurClasses) {
    (void)OuvrirClassesProfesseur(professeur);
  }
  return false;
}

bool OuvrirClassesProfesseur(std::uint32_t professeur) {
  TContexteFichesCours* k = epContexte();
  if (k == nullptr || k->Base == nullptr || !TAccesProfesseurs::Existe(k->Base, professeur)) return false;
  std::string titre = epTraduction(k)("WinFrameDecoClasseTitre");
  // The title is only replaced once the formatting has succeeded, so after an exception it still
  // holds the plain translation.
  try {
    titre = Formater(titre, {TAccesProfesseurs::GetNomFormate(k->Base, professeur, 5)});
  } catch (const EErreurFormat&) {
    // A translation that does not fit reads as it stands.
  }
  return epServices(k).OuvrirFenetreProfesseur(ColonneProfesseurClasses, professeur, titre);
}

// Takes a duration in days and rejects negative ones. A column other than the two quotas changes
// nothing and returns false.
bool ModifierQuotiteProfesseurCellule(std::int32_t colonne, std::uint32_t professeur, double duree) {
  TContexteFichesCours* k = epContexte();
  if (k == nullptr || k->Base == nullptr || duree < 0) return false;
  TNetBase* base = k->Base;
  IServicesEditionProfesseurs& s = epServices(k);
  bool fait = false;
  if (colonne == ColonneProfesseurQuotiteService) {
    // The service quota goes up to 99 hours, that is 99 / 24 = 4.125 days; 18 hours arrive as
    // 0.75. The annual quota has no upper limit here.
    if (duree > 99.0 / 24.0) return false;
    fait = epSurProfesseur(base, professeur,
                           [&](TResultatParCode** r) { return ModifierQuotiteServiceProfesseur(base, duree, r); });
    if (fait) epApresChangement(s, colonne, false);
  } else if (colonne == ColonneProfesseurQuotiteAnnuelle) {
    fait = epSurProfesseur(base, professeur,
                           [&](TResultatParCode** r) { return ModifierQuotiteAnnuelleProfesseur(base, duree, r); });
    // Unlike the service quota, this branch does not refresh the displays; it only marks the sort
    // when the list is sorted on this column.
    if (fait && s.CritereTriProfesseurs() == colonne) s.MarquerTriProfesseursEnAttente();
  }
  return fait;
}

bool ModifierDemiPensionSelection() {
  TContexteFichesCours* k = epContexte();
  if (k == nullptr || k->Base == nullptr) return false;
  IServicesEditionProfesseurs& s = epServices(k);
  const std::vector<std::uint32_t> professeurs = s.ProfesseursSelectionnes();
  std::uint8_t ajoutes = 0, retires = 0;
  bool change = false;
  if (!professeurs.empty() && s.ChoisirJoursDemiPension(professeurs, ajoutes, retires)) {
    // Additions run before removals, each as one order over the whole selection, and an empty set
    // of days is skipped. The result is true as soon as one of the two orders succeeded.
    for (const auto& [jours, ajout] : {std::pair{ajoutes, true}, std::pair{retires, false}}) {
      if (jours == 0) continue;
      TResultatParCode* r = nullptr;
      change |= epResultat(
          AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs(k->Base, professeurs, jours, ajout, &r), r);
    }
  }
  s.ActualiserAffichages();
  return change;
}

bool ModifierMatierePrefSelection(std::uint32_t matiere) {
  TContexteFichesCours* k = epContexte();
  if (k == nullptr || k->Base == nullptr) return false;
  IServicesEditionProfesseurs& s = epServices(k);
  const std::vector<std::uint32_t> professeurs = s.ProfesseursSelectionnes();
  // The last argument makes this question always asked for two or more teachers, whereas status
  // and service changes follow the confirmation preference.
  if (professeurs.empty() ||
      !epConfirmer(k, professeurs.size(), "WinAffProfesseurConfirmerModifMatierePref", true))
    return false;
  TResultatParCode* r = nullptr;
  const bool fait = epResultat(ModifierMatierePrefTableauProfesseurs(k->Base, professeurs, matiere, &r), r);
  s.ActualiserAffichages();
  return fait;
}

bool ModifierStatutSelection(std::uint32_t statut) {
  TContexteFichesCours* k = epContexte();
  if (k == nullptr || k->Base == nullptr) return false;
  IServicesEditionProfesseurs& s = epServices(k);
  const std::vector<std::uint32_t> professeurs = s.ProfesseursSelectionnes();
  if (professeurs.empty() ||
      !epConfirmer(k, professeurs.size(), "WinAffRessourceConfirmerModifStatut", false))
    return false;
  TResultatParCode* r = nullptr;
  const bool fait = epResultat(ModifierStatutTableauProfesseurs(k->Base, professeurs, statut, &r), r);
  // A change over the selection sorts at once, where the same change made in one cell only marks
  // the sort pending.
  if (fait && s.CritereTriProfesseurs() == ColonneProfesseurStatut) s.TrierProfesseurs();
  s.ActualiserAffichages();
  return fait;
}

bool ModifierServiceSelection(double quotite) {
  TContexteFichesCours* k = epContexte();
  if (k == nullptr || k->Base == nullptr) return false;
  IServicesEditionProfesseurs& s = epServices(k);
  const std::vector<std::uint32_t> professeurs = s.ProfesseursSelectionnes();
  if (professeurs.empty() ||
      !epConfirmer(k, professeurs.size(), "WinAffRessourceConfirmerModifApport", false))
    return false;
  TResultatParCode* r = nullptr;
  const bool fait = epResultat(ModifierQuotiteServiceTableauProfesseurs(k->Base, professeurs, quotite, &r), r);
  if (fait) {
    // The sort and the refresh both depend on success here, so a refused order leaves the list as
    // displayed.
    if (s.CritereTriProfesseurs() == ColonneProfesseurQuotiteService) s.TrierProfesseurs();
    s.ActualiserAffichages();
  }
  return fait;
}

bool ModifierStatutRemplacantSelection(bool activer, bool desactiver, bool avecMatieres) {
  TContexteFichesCours* k = epContexte();
  // The work needs transactions, which are opened through this kind of base. The cast gives null
  // for another kind and for a null base alike, so one test covers both.
  auto* zok = k != nullptr ? dynamic_cast<TNetBaseZoK*>(k->Base) : nullptr;
  if (zok == nullptr) return false;
  IServicesEditionProfesseurs& s = epServices(k);
  const std::vector<std::uint32_t> professeurs = s.ProfesseursSelectionnes();
  if (professeurs.empty() ||
      !epConfirmer(k, professeurs.size(), "WinRessoConfirmerModifStatutRemplacant", false))
    return false;
  bool toutFait = true;
  for (const std::uint32_t professeur : professeurs) {
    // A teacher who no longer exists is skipped and does not count as a failure.
    if (!TAccesProfesseurs::Existe(k->Base, professeur)) continue;
    std::string refus;
    // One transaction per teacher: a refusal undoes the status and relations of that teacher
    // alone, and the others keep their changes.
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    if (epChangerStatutRemplacant(k->Base, s, professeur, activer, desactiver, avecMatieres, refus)) {
      if (TErreur* erreur = transaction.Valider()) Liberer(erreur);
      continue;
    }
    // The partial change is cancelled before the notice appears, and the loop then goes on with
    // the next teacher. A single refusal is enough to make the final result false.
    transaction.Annuler();
    toutFait = false;
    TQuestionAction q;
    q.Titre = epNom(k->Base, professeur);
    q.Texte = refus;
    q.Toujours = true;
    MontrerAvisAction(q, true);
  }
  s.ActualiserAffichages();
  return toutFait;
}

// Deletes the table's current teacher. References that forbid it are shown as a refusal before any
// question is put, so the user is never asked to confirm a deletion already known to be
// impossible.
bool SupprimerProfesseurCourant() {
  TContexteFichesCours* k = epContexte();
  if (k == nullptr || k->Base == nullptr) return false;
  const TTraductionAction tr = epTraduction(k);
  const std::uint32_t professeur = TAccesProfesseurs::NumeroCourant(k->Base);
  if (!TAccesProfesseurs::Existe(k->Base, professeur)) return false;
  const std::string nom = epNom(k->Base, professeur);
  // The mask keeps only the kinds of reference that forbid deletion; the others do not stop it.
  const TReferencesProfesseur references = ReferencesProfesseur(k->Base, professeur) & MasqueRefusSuppressionProfesseur;
  if (references != 0) {
    TQuestionAction q;
    q.Titre = tr("WinAffProfesseurSuppressionImpossible");
    q.Texte = RefusSuppressionUnProfesseur(nom, references, tr);
    q.Toujours = true;
    MontrerAvisAction(q, true);
    return false;
  }
  TypeMultiEditionListeProfesseurs m;
  InitialiserTextesMultiEdition(m, tr);
  m.Professeurs = {professeur};
  if (!PoserQuestionAction(QuestionSuppressionProfesseurs(m, nom), k->AfficherConfirmations)) return false;
  TResultatParCode* r = nullptr;
  const bool fait = SupprimerProfesseur(k->Base, false, &r);
  // The message is read from the result, so the notice must come before the release.
  if (!fait) epMontrerRefus(r, m.Titre);
  Liberer(r);
  epServices(k).ActualiserAffichages();
  return fait;
}

void SupprimerProfesseursMarques() {
  TContexteFichesCours* k = epContexte();
  if (k == nullptr || k->Base == nullptr) return;
  IServicesEditionProfesseurs& s = epServices(k);
  const TTraductionAction tr = epTraduction(k);
  TypeMultiEditionListeProfesseurs m;
  m.Professeurs = s.ProfesseursMarques();
  InitialiserTextesMultiEdition(m, tr);
  std::uint32_t refuses = 0, dernierRefuse = 0;
  TReferencesProfesseur referencesRefusees = 0;
  // Runs backwards because entries are erased on the way: only indexes already visited shift. With
  // 4, 7, 9 and 7 refused, 9 is kept, 7 is erased, 9 slides into its place, and index 0 still
  // holds 4. Testing before the decrement ends the loop at zero without wrapping the unsigned
  // index.
  for (std::size_t i = m.Professeurs.size(); i-- > 0;) {
    const std::uint32_t professeur = m.Professeurs[i];
    // Teachers already gone leave the list without being counted as refused, so they do not appear
    // in the refusal text.
    if (!TAccesProfesseurs::Existe(k->Base, professeur)) {
      m.Professeurs.erase(m.Professeurs.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const TReferencesProfesseur references =
        ReferencesProfesseur(k->Base, professeur) & MasqueRefusSuppressionProfesseur;
    if (references == 0) continue;
    m.Professeurs.erase(m.Professeurs.begin() + static_cast<std::ptrdiff_t>(i));
    ++refuses;
    // As the loop runs backwards, the value that remains is the refused teacher nearest the start
    // of the list.
    dernierRefuse = professeur;
    // The reasons of all refused teachers are merged, since one text covers them together.
    referencesRefusees |= references;
  }
  m.Refus = RefusSuppressionProfesseurs(refuses, static_cast<std::uint32_t>(m.Professeurs.size()),
                                        epNom(k->Base, dernierRefuse), referencesRefusees, tr);
  // A name is given only when exactly one teacher is left to delete.
  const std::string nomUnique = m.Professeurs.size() == 1 ? epNom(k->Base, m.Professeurs.front()) : "";
  const TQuestionAction q = QuestionSuppressionProfesseurs(m, nomUnique);
  // With nobody left to delete, the question is still shown, as it carries the refusals, but its
  // answer is ignored.
  if (m.Professeurs.empty()) {
    PoserQuestionAction(q, k->AfficherConfirmations);
  } else if (PoserQuestionAction(q, k->AfficherConfirmations)) {
    m.Confirme = 1;
    TResultatParCode* r = nullptr;
    (void)SupprimerTableauDeProfesseurs(k->Base, m.Professeurs, &r);
    Liberer(r);
    // The teachers the order kept.
    std::erase_if(m.Professeurs, [&](std::uint32_t p) { return !TAccesProfesseurs::Existe(k->Base, p); });
    // Success is judged by which teachers still exist, not by the order's return value. Those that
    // remain are selected in the list so that the notice can be matched to their rows.
    if (!m.Professeurs.empty()) {
      s.SelectionnerProfesseurs(m.Professeurs);
      const std::string nom = m.Professeurs.size() == 1 ? epNom(k->Base, m.Professeurs.front()) : "";
      MontrerAvisAction(AvisErreurSuppressionProfesseurs(m, nom), true);
    }
  }
  m.Professeurs.clear();
  s.ActualiserAffichages();
}

}  // namespace brevanor
