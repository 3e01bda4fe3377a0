/*
 * Keeps the state behind the consultation modes window: a table of rows is filtered by the base's
 * features, and each mode's column of cells is computed from a 28-byte record of rights. Preparer
 * must load the rights and password texts before Remplir builds the rows and activates the modes.
 * Edits to a password or its confirmation run down one chain, from activation to confirmation to
 * completeness, and completeness enables or clears the mode's cells. A changed cell is written
 * straight into the rights held in memory. The base's records change only in Valider, inside one
 * transaction.
 */
#include "ui/coursedialogs/models/ModesConsultation.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace brevanor {

namespace {

using R = TRangeeModeConsultation;

// Decides whether a row exists at all: mcPresente maps each value to one feature setting, and
// Remplir leaves out a row whose setting is off.
enum class mcCondition : std::uint8_t { Toujours, Eleves, PrevisionServices, VSProf, Absences, Rencontre };
// The checked value of a cell from the rights and the active flag A.
enum class mcCoche : std::uint8_t { Aucune, Actif, Droit, DroitGestionAbsences };
// Its enabled value.
enum class mcActif : std::uint8_t { Jamais, Actif, Absences, AbsencesGestion, Conseils, Rencontre };

// Negative because 0 is a real offset: the flag of PreRentree is the first byte of the rights.
constexpr int mcAucun = -1;
// One row's fixed rules. Drapeau and Semaines say where its value lives in the rights, while Coche
// and Actif say how the cell's check and enabled state are worked out from them.
struct mcDescription {
  R Rangee;
  const char* Cle;
  R Parent;  // itself: none
  bool Nombre;
  mcCondition Condition;
  int Drapeau;   // offset of its flag in the rights, or mcAucun
  int Semaines;  // offset of its weeks, or mcAucun
  mcCoche Coche;
  mcActif Actif;
};

// The rights' fields by offset.
struct D {
  // A flag used by a row must also appear in mcDrapeaux, otherwise BornerDroitsConsultation leaves
  // it at zero and the right is lost on reading.
  static constexpr int AutoriserPreRentree = 0, AutoriserConseils = OffsetConseils, AutoriserServices = OffsetServices,
                       AutoriserVSProf = 4, AutoriserAbsences = OffsetAbsences, MotifAbsence = OffsetMotifAbsence,
                       AbsencesParProf = OffsetAbsencesParProf, AutoriserRencontres = OffsetRencontres,
                       SemainesAvant = OffsetSemainesAvant, SemainesApres = OffsetSemainesApres,
                       AutoriserImpression = 20, AutoriserDonneesPersoProf = 21, AutoriserDonneesPersoEleve = 22,
                       AutoriserCourrierSMS = OffsetCourrierSMS, VolumesHoraires = OffsetVolumesHoraires;
};
// The order is binding in two ways. It must match TRangeeModeConsultation, since mcDe indexes by
// the enum's value, and a parent must come before its children, since Remplir looks the parent up
// among the rows already added.
constexpr mcDescription mcLignes[] = {
    {R::Generales, "FicModeConsultGenerales", R::Generales, false, mcCondition::Toujours, mcAucun, mcAucun,
     mcCoche::Aucune, mcActif::Jamais},
    {R::DonneesPersoProf, "FicModeConsultAutoriserDonneesPersoProf", R::Generales, false, mcCondition::Toujours,
     D::AutoriserDonneesPersoProf, mcAucun, mcCoche::Droit, mcActif::Actif},
    {R::DonneesPersoEleve, "FicModeConsultAutoriserDonneesPersoEleve", R::Generales, false, mcCondition::Eleves,
     D::AutoriserDonneesPersoEleve, mcAucun, mcCoche::Droit, mcActif::Actif},
    {R::Impression, "FicModeConsultAutoriserImpression", R::Generales, false, mcCondition::Toujours,
     D::AutoriserImpression, mcAucun, mcCoche::Droit, mcActif::Actif},
    {R::PreRentree, "FicModeConsultAutoriserPreRentree", R::PreRentree, false, mcCondition::PrevisionServices,
     D::AutoriserPreRentree, mcAucun, mcCoche::Droit, mcActif::Actif},
    {R::DonneesZOK, "FicModeConsultAutoriserDonneesZOK", R::DonneesZOK, false, mcCondition::Toujours, mcAucun, mcAucun,
     mcCoche::Actif, mcActif::Jamais},
    {R::Services, "FicModeConsultAutoriserServices", R::DonneesZOK, false, mcCondition::Toujours,
     D::AutoriserServices, mcAucun, mcCoche::Droit, mcActif::Actif},
    {R::VSProf, "FicModeConsultAutoriserVSProf", R::DonneesZOK, false, mcCondition::VSProf, D::AutoriserVSProf,
     mcAucun, mcCoche::Droit, mcActif::Actif},
    {R::Absences, "FicModeConsultAutoriserAbsences", R::Absences, false, mcCondition::Toujours, D::AutoriserAbsences,
     mcAucun, mcCoche::Droit, mcActif::Actif},
    {R::SemainesAvant, "FicModeConsultSemainesAvant", R::Absences, true, mcCondition::Toujours, mcAucun,
     D::SemainesAvant, mcCoche::Aucune, mcActif::Absences},
    {R::SemainesApres, "FicModeConsultSemainesApres", R::Absences, true, mcCondition::Toujours, mcAucun,
     D::SemainesApres, mcCoche::Aucune, mcActif::Absences},
    {R::MotifAbsence, "FicModeConsultMotifAbsence", R::Absences, false, mcCondition::Absences, D::MotifAbsence,
     mcAucun, mcCoche::DroitGestionAbsences, mcActif::AbsencesGestion},
    {R::AbsencesParProf, "FicModeConsultAbsencesParProf", R::Absences, false, mcCondition::Absences,
     D::AbsencesParProf, mcAucun, mcCoche::DroitGestionAbsences, mcActif::AbsencesGestion},
    {R::VolumesHoraires, "FicModeConsultVolumesHoraires", R::Absences, false, mcCondition::Toujours,
     D::VolumesHoraires, mcAucun, mcCoche::Droit, mcActif::Absences},
    {R::Rencontres, "FicModeConsultAutoriserRencontres", R::Rencontres, false, mcCondition::Rencontre,
     D::AutoriserRencontres, mcAucun, mcCoche::Droit, mcActif::Rencontre},
    {R::Conseils, "FicModeConsultAutoriserConseils", R::Conseils, false, mcCondition::Toujours, D::AutoriserConseils,
     mcAucun, mcCoche::Droit, mcActif::Conseils},
    {R::CourrierSMS, "FicModeConsultAutoriserCourrierSMS", R::CourrierSMS, false, mcCondition::Toujours,
     D::AutoriserCourrierSMS, mcAucun, mcCoche::Droit, mcActif::Actif},
};

// Direct indexing with no bounds check, so each enum value needs its own entry at the same
// position.
const mcDescription& mcDe(R r) { return mcLignes[static_cast<std::size_t>(r)]; }

bool mcPresente(mcCondition c, const TFonctionnalitesModesConsultation& f) {
  switch (c) {
    case mcCondition::Toujours: return true;
    case mcCondition::Eleves: return f.GestionEleves;
    case mcCondition::PrevisionServices: return f.PrevisionServices;
    case mcCondition::VSProf: return f.GestionVSDesProfesseur;
    case mcCondition::Absences: return f.GestionAbsences;
    case mcCondition::Rencontre: return f.GestionRencontre;
  }
  // Reached only by a value outside the enum; such a row is hidden.
  return false;
}

// Headings that cannot be clicked. PeutChanger also uses this to ignore their disabled cells when
// it judges their children.
bool mcEstTitre(R r) { return r == R::Generales || r == R::DonneesZOK; }

// The offsets of the flags (the byte 2 has no row).
constexpr int mcDrapeaux[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 22, 23, 24};

bool mcEstMarque(const std::string& t) { return t == TModesConsultation::MarqueMotDePasse; }

// A typed password: the mark's characters dropped (typing over a stored password replaces it),
// letters in upper case, at most 12 characters.
std::string mcSaisi(std::string_view texte) {
  std::string s;
  for (char c : texte) {
    // Dropped before the length is cut, so marks do not use up the 12 characters: eight marks
    // followed by "abc" give "ABC". It also means typed text can never equal the mark and be taken
    // for a stored password.
    if (c == TModesConsultation::MarqueMotDePasse.front()) continue;
    // Only a to z are raised; accented letters and other bytes pass unchanged.
    s.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  if (s.size() > TModesConsultation::LongueurMotDePasse) s.resize(TModesConsultation::LongueurMotDePasse);
  return s;
}

}  // namespace

// Copied byte by byte because the record is a plain byte array with no alignment promise for a
// 32-bit integer. The value is in the machine's byte order, and offset + 4 must not exceed 28.
std::int32_t SemainesDe(const TDroitsModeConsultation& d, std::size_t offset) {
  std::int32_t v = 0;
  std::memcpy(&v, d.data() + offset, sizeof v);
  return v;
}

void DefinirSemaines(TDroitsModeConsultation& d, std::size_t offset, std::int32_t semaines) {
  std::memcpy(d.data() + offset, &semaines, sizeof semaines);
}

TDroitsModeConsultation BornerDroitsConsultation(const TDroitsModeConsultation& lu) {
  // Starts from zeros, so bytes that are neither a listed flag nor a week count come out as zero
  // whatever was read.
  TDroitsModeConsultation d{};
  // Any non-zero byte counts as granted: 7 becomes 1. The weeks below are clamped, so -3 becomes 0
  // and 60 becomes 52.
  for (int o : mcDrapeaux) d[static_cast<std::size_t>(o)] = lu[static_cast<std::size_t>(o)] != 0 ? 1 : 0;
  for (std::size_t o : {OffsetSemainesAvant, OffsetSemainesApres})
    DefinirSemaines(d, o, std::clamp<std::int32_t>(SemainesDe(lu, o), 0, 52));
  return d;
}

bool LireSemainesConsultation(std::string_view texte, std::int32_t& semaines) {
  while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t')) texte.remove_suffix(1);
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  // Parsed in 64 bits so that a large entry such as 5000000000 is clamped to 52 instead of
  // failing; only a number beyond 64 bits is refused.
  std::int64_t v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  // The whole text must be consumed: "12a" and "+5" are refused, whereas "-4" is accepted and
  // becomes 0. On refusal semaines keeps its previous value.
  if (texte.empty() || erreur != std::errc{} || fin != texte.data() + texte.size()) return false;
  semaines = static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, 52));
  return true;
}

TModesConsultation::TModesConsultation(IBaseModesConsultation& base, TFonctionnalitesModesConsultation f)
    : Base(base), F(f) {}

void TModesConsultation::Message(const char* cle) const {
  if (SurMessage) SurMessage(cle);
}

// A search, not an index by enum value, because hidden rows shift the positions. -1 means the row
// is hidden in this base.
int TModesConsultation::Ligne(R r) const {
  for (std::size_t i = 0; i < Lignes.size(); ++i)
    if (Lignes[i].Rangee == r) return static_cast<int>(i);
  return -1;
}

void TModesConsultation::Preparer(bool decorateurVisible) {
  DecorateurVisible = decorateurVisible;
  Etats[0].Complet = Etats[1].Complet = false;
  for (int m = 1; m <= 2; ++m) {
    Etats[m - 1].Droits = BornerDroitsConsultation(Base.Droits(m));
    // The window learns only that a password exists. The mark stands for it until the user types
    // another, and EcrireMotDePasse later recognises it.
    Etats[m - 1].MotDePasse = Base.MotDePasseStocke(m) ? std::string(MarqueMotDePasse) : std::string();
  }
}

int TModesConsultation::Remplir() {
  Lignes.clear();
  for (const mcDescription& d : mcLignes) {
    if (!mcPresente(d.Condition, F)) continue;
    TLigneModeConsultation l;
    l.Rangee = d.Rangee;
    l.Cle = d.Rangee == R::Absences && !F.GestionAbsences ? "FicModeConsultAutoriserZok" : d.Cle;
    l.Nombre = d.Nombre;
    // A row that is its own parent in the table is a top-level row. The headings used as parents
    // have no condition, so a child always finds its own.
    l.Parent = d.Parent == d.Rangee ? -1 : Ligne(d.Parent);
    Lignes.push_back(std::move(l));
  }
  if (DecorateurVisible) {
    // Forces the setters past their "already in this state" test, so every control and cell is
    // written once even when the state does not differ from the initial one.
    Construction = true;
    SetActivation(1, !Etats[0].MotDePasse.empty());
    // Mode 2 must follow mode 1: it needs the activation just set, and its own activation
    // recomputes mode 1's button, which completing mode 1 had turned off.
    SetActivation(2, Etats[0].Active && !Etats[1].MotDePasse.empty());
    Construction = false;
  } else {
    // Without the password part no confirmation can complete a mode, so both are declared complete
    // directly and their cells become editable.
    for (int m = 1; m <= 2; ++m) {
      Etats[m - 1].Active = Etats[m - 1].Complet = true;
      ActualiserColonneMode(m, true);
    }
  }
  return static_cast<int>(Lignes.size());
}

// Here a is the mode's completeness. When false, every check is cleared and every cell disabled,
// but the rights are not touched, so completing the mode again brings the same checks back. Week
// counts stay displayed either way.
void TModesConsultation::ActualiserColonneMode(int m, bool a) {
  const TDroitsModeConsultation& d = Etats[m - 1].Droits;
  // Rows under Absences are enabled only while this right is granted, even when their own flag is
  // set.
  const bool abs = d[D::AutoriserAbsences] != 0;
  for (TLigneModeConsultation& l : Lignes) {
    const mcDescription& desc = mcDe(l.Rangee);
    TCelluleModeConsultation& c = l.Modes[m - 1];
    const bool droit = desc.Drapeau != mcAucun && d[static_cast<std::size_t>(desc.Drapeau)] != 0;
    switch (desc.Coche) {
      case mcCoche::Aucune: break;
      case mcCoche::Actif: c.Coche = a; break;
      case mcCoche::Droit: c.Coche = droit && a; break;
      case mcCoche::DroitGestionAbsences: c.Coche = F.GestionAbsences && droit && a; break;
    }
    if (desc.Semaines != mcAucun) c.Nombre = SemainesDe(d, static_cast<std::size_t>(desc.Semaines));
    switch (desc.Actif) {
      case mcActif::Jamais: c.Active = false; break;
      case mcActif::Actif: c.Active = a; break;
      case mcActif::Absences: c.Active = abs && a; break;
      case mcActif::AbsencesGestion: c.Active = F.GestionAbsences && abs && a; break;
      case mcActif::Conseils: c.Active = a && F.GestionConseils; break;
      case mcActif::Rencontre: c.Active = a && F.GestionRencontre; break;
    }
  }
}

// Needs an active mode, an enabled cell and an enabled parent cell. A disabled cell therefore
// protects its children too.
bool TModesConsultation::PeutChanger(int ligne, int mode) const {
  if (ligne < 0 || ligne >= static_cast<int>(Lignes.size()) || (mode != 1 && mode != 2)) return false;
  const TLigneModeConsultation& l = Lignes[static_cast<std::size_t>(ligne)];
  if (mcEstTitre(l.Rangee) || !Etats[mode - 1].Active || !l.Modes[mode - 1].Active) return false;
  if (l.Parent < 0) return true;
  const TLigneModeConsultation& p = Lignes[static_cast<std::size_t>(l.Parent)];
  // Heading cells are never enabled, so without this exception none of their children could be
  // changed.
  return mcEstTitre(p.Rangee) || p.Modes[mode - 1].Active;
}

bool TModesConsultation::MarqueVisible(int ligne, int mode) const {
  if (ligne < 0 || ligne >= static_cast<int>(Lignes.size()) || (mode != 1 && mode != 2)) return false;
  const TLigneModeConsultation& l = Lignes[static_cast<std::size_t>(ligne)];
  if (l.Nombre || !l.Modes[mode - 1].Coche) return false;
  if (l.Parent < 0) return true;
  const TLigneModeConsultation& p = Lignes[static_cast<std::size_t>(l.Parent)];
  // The general heading has no check of its own, so its children are exempt; under any other
  // parent, an unchecked parent hides the child's mark while the child keeps its value.
  return p.Rangee == R::Generales || p.Modes[mode - 1].Coche;
}

bool TModesConsultation::CliquerCellule(int ligne, int mode) {
  if (!PeutChanger(ligne, mode)) return false;
  TLigneModeConsultation& l = Lignes[static_cast<std::size_t>(ligne)];
  if (l.Nombre) return false;
  l.Modes[mode - 1].Coche = !l.Modes[mode - 1].Coche;
  AppliquerCellule(ligne, mode);
  return true;
}

bool TModesConsultation::SaisirNombre(int ligne, int mode, std::string_view texte) {
  // A check cell is refused here, just as CliquerCellule refuses a number cell. An unreadable text
  // leaves the cell and the rights as they were.
  if (!PeutChanger(ligne, mode) || !Lignes[static_cast<std::size_t>(ligne)].Nombre) return false;
  std::int32_t semaines = 0;
  if (!LireSemainesConsultation(texte, semaines)) return false;
  Lignes[static_cast<std::size_t>(ligne)].Modes[mode - 1].Nombre = semaines;
  AppliquerCellule(ligne, mode);
  return true;
}

// Carries one cell into the rights, then brings the cells that depend on it into line. The cell
// must already hold its new value.
void TModesConsultation::AppliquerCellule(int ligne, int m) {
  TLigneModeConsultation& l = Lignes[static_cast<std::size_t>(ligne)];
  const mcDescription& desc = mcDe(l.Rangee);
  TDroitsModeConsultation& d = Etats[m - 1].Droits;
  const TCelluleModeConsultation& c = l.Modes[m - 1];
  if (desc.Drapeau != mcAucun) d[static_cast<std::size_t>(desc.Drapeau)] = c.Coche ? 1 : 0;
  if (desc.Semaines != mcAucun) DefinirSemaines(d, static_cast<std::size_t>(desc.Semaines), c.Nombre);
  // Withdrawing Absences also clears the rights beneath it. With VolumesHoraires at 1, unchecking
  // Absences unchecks that cell and writes 0 in its flag, so granting Absences again does not
  // bring it back.
  if (l.Rangee == R::Absences) {
    const bool abs = d[D::AutoriserAbsences] != 0;
    const auto dependante = [&](R r, bool active, bool coche) {
      const int i = Ligne(r);
      // A hidden row has no cell to change, and its flag in the rights keeps its value.
      if (i < 0) return;
      TCelluleModeConsultation& dc = Lignes[static_cast<std::size_t>(i)].Modes[m - 1];
      dc.Active = active;
      if (dc.Coche == coche) return;
      dc.Coche = coche;
      // The nested call writes the dependent flag. It goes no deeper, because none of the
      // dependent rows is Absences itself.
      AppliquerCellule(i, m);
    };
    const bool ga = F.GestionAbsences && abs;
    dependante(R::MotifAbsence, ga, ga && d[D::MotifAbsence] != 0);
    dependante(R::AbsencesParProf, ga, ga && d[D::AbsencesParProf] != 0);
    dependante(R::VolumesHoraires, abs, abs && d[D::VolumesHoraires] != 0);
  }
  // The week cells follow completeness and the Absences right. Both modes are refreshed, whichever
  // one was edited.
  for (int mode = 1; mode <= 2; ++mode) {
    const bool actives = Etats[mode - 1].Complet && Etats[mode - 1].Droits[D::AutoriserAbsences] != 0;
    for (R r : {R::SemainesAvant, R::SemainesApres})
      if (const int i = Ligne(r); i >= 0) Lignes[static_cast<std::size_t>(i)].Modes[mode - 1].Active = actives;
  }
}

// --- Passwords and activation ------------------------------------------------------------------

bool TModesConsultation::MemeQueMotDePasse1(const std::string& texte2) const {
  // Read from the first mode's edit, so a password still being typed counts, not just a confirmed
  // one.
  const std::string& texte1 = Controles[0].MotDePasse;
  if (texte2.empty()) return texte1.empty();
  const bool marque1 = mcEstMarque(texte1), marque2 = mcEstMarque(texte2);
  if (marque1 && marque2) return false;  // two stored passwords: stored as different ones
  // A stored password is known only by its hash, so the typed side is handed to the base to
  // verify. The next line does the same in the other direction, and an empty first password
  // matches nothing there.
  if (marque1) return Base.VerifierMotDePasse(1, texte2);
  if (marque2) return !texte1.empty() && Base.VerifierMotDePasse(2, texte1);
  return texte1 == texte2;
}

void TModesConsultation::SetActivation(int m, bool v) {
  TEtatMode& e = Etats[m - 1];
  TControlesModeConsultation& c = Controles[m - 1];
  // Stops repeated work: activating an active mode again would otherwise empty what the user is
  // typing.
  if (!Construction && e.Active == v) return;
  e.Active = v;
  c.MotDePasseActif = v;
  if (!v) {
    // Empties the edits only. Etats keeps the last confirmed password, so switching the mode back
    // on restores it.
    ChangerMotDePasse(m, {});
    SetConfirmation(m, false);
  } else {
    ChangerMotDePasse(m, e.MotDePasse);
    // Must come after the password, whose change empties the confirmation. With both edits holding
    // the same known text, the mode is complete at once and needs no new entry.
    ChangerConfirmation(m, e.MotDePasse);
  }
  c.CleBouton = v ? "FicModeConsultDeactiver" : (m == 1 ? "FicModeConsultActiverMode1" : "FicModeConsultActiverMode2");
  c.SuffixeBouton = v ? (m == 1 ? " n°1" : " n°2") : "";
  // While mode 2 is active and mode 1 complete, mode 1's button is unavailable; turning mode 2 off
  // frees it.
  if (m == 2) Controles[0].BoutonActif = !Etats[1].Active || !Etats[0].Complet;
}

void TModesConsultation::SetConfirmation(int m, bool v) {
  TEtatMode& e = Etats[m - 1];
  TControlesModeConsultation& c = Controles[m - 1];
  if (!Construction && e.ConfirmationOn == v) return;
  e.ConfirmationOn = v;
  c.LibelleConfirmationActif = c.ConfirmationActive = v;
  // A confirmation that is off cannot vouch for a password, so its text goes and the mode stops
  // being complete, which disables its cells.
  if (!v) {
    ChangerConfirmation(m, {});
    SetComplet(m, false);
  }
}

void TModesConsultation::SetComplet(int m, bool v) {
  TEtatMode& e = Etats[m - 1];
  if (!Construction && e.Complet == v) return;
  e.Complet = v;
  ActualiserColonneMode(m, v);
  // Only a confirmed text reaches Etats. Losing completeness leaves the previous one there until
  // Valider.
  if (v) e.MotDePasse = Controles[m - 1].MotDePasse;
  // Mode 2 can be switched only once one of the modes is complete.
  if (m == 1) {
    Controles[1].BoutonActif = Etats[0].Complet || Etats[1].Complet;
    Controles[0].BoutonActif = !Etats[0].Complet;
  }
}

// A password edit's text changed (typed or set): the confirmation emptied, then enabled when
// the password is not empty and, for mode 2, is not the first mode's.
void TModesConsultation::ChangerMotDePasse(int m, std::string texte) {
  Controles[m - 1].MotDePasse = std::move(texte);
  ChangerConfirmation(m, {});
  // The parameter has been moved from, so the test reads the text now held by the edit.
  const std::string& t = Controles[m - 1].MotDePasse;
  SetConfirmation(m, !t.empty() && (m == 1 || !MemeQueMotDePasse1(t)));
}

void TModesConsultation::ChangerConfirmation(int m, std::string texte) {
  TEtatMode& e = Etats[m - 1];
  TControlesModeConsultation& c = Controles[m - 1];
  c.Confirmation = std::move(texte);
  // An empty pair never completes a mode. Two marks do, which is how a stored password counts as
  // confirmed when the window opens.
  SetComplet(m, !c.Confirmation.empty() && c.Confirmation == c.MotDePasse);
  // Outside the focus, the edit is available only while empty. With the focus in it, it stays
  // enabled after the first character, and QuitterConfirmation settles its state later.
  if (!e.FocusConfirmation) c.ConfirmationActive = e.ConfirmationOn && c.Confirmation.empty();
}

void TModesConsultation::CliquerBouton(int m) {
  if ((m != 1 && m != 2) || !Controles[m - 1].BoutonActif) return;
  Focus = TFocusModeConsultation::Aucun;
  // The reset of both modes' stored rights waits for the validation.
  if (m == 1) ReinitialisationDemandee = true;
  TEtatMode& e = Etats[m - 1];
  // The state is switched first, so the tests below see the new one. A mode just activated with no
  // known password sends the focus to its password edit; one that has a password needs no entry.
  SetActivation(m, !e.Active);
  if (e.Active && e.MotDePasse.empty())
    Focus = m == 1 ? TFocusModeConsultation::MotDePasse1 : TFocusModeConsultation::MotDePasse2;
  else if (m == 2)
    Controles[1].BoutonActif = Etats[0].Complet || Etats[1].Complet;
}

void TModesConsultation::SaisirMotDePasse(int m, std::string_view texte) {
  // Text sent to an inactive mode is ignored; its edit stays empty.
  if ((m != 1 && m != 2) || !Etats[m - 1].Active) return;
  ChangerMotDePasse(m, mcSaisi(texte));
}

void TModesConsultation::SaisirConfirmation(int m, std::string_view texte) {
  if ((m != 1 && m != 2) || !Etats[m - 1].ConfirmationOn) return;
  ChangerConfirmation(m, mcSaisi(texte));
}

// Enter ends in one of three ways: an empty password gives a message, a second password equal to
// the first gives a message and is erased, and anything else moves the focus on to the
// confirmation.
void TModesConsultation::ValiderMotDePasse(int m) {
  if (m != 1 && m != 2) return;
  Focus = TFocusModeConsultation::Aucun;
  const std::string& t = Controles[m - 1].MotDePasse;
  if (t.empty()) {
    Message("FicModeConsultMotDePasseConsult");
    SetConfirmation(m, false);
  } else if (m == 2 && MemeQueMotDePasse1(t)) {
    Message("FicModeConsultMotsDePassesConsult");
    ChangerMotDePasse(2, {});
    SetConfirmation(2, false);
  } else {
    Focus = m == 1 ? TFocusModeConsultation::Confirmation1 : TFocusModeConsultation::Confirmation2;
  }
}

void TModesConsultation::ValiderConfirmation(int m) {
  if (m != 1 && m != 2) return;
  const TControlesModeConsultation& c = Controles[m - 1];
  // Equal texts need nothing more, since ChangerConfirmation has already completed the mode.
  // Otherwise only the confirmation is emptied and the password stays for another try.
  if (c.Confirmation == c.MotDePasse) return;
  Message("FicModeConsultPasseDiffConfirm");
  ChangerConfirmation(m, {});
}

void TModesConsultation::EntrerMotDePasse(int m) {
  if (m != 1 && m != 2) return;
  // Gives 2 for 1 and 1 for 2.
  const int autre = 3 - m;
  // Moving to one mode abandons a half-entered other one: if mode 1 holds "ABC" without
  // confirmation, entering mode 2's edit deactivates mode 1 and empties it. A complete mode stays
  // active.
  SetActivation(autre, Etats[autre - 1].Complet);
}

void TModesConsultation::EntrerConfirmation(int m) {
  if (m != 1 && m != 2) return;
  // Set before anything else so that ChangerConfirmation does not disable the edit while the user
  // is in it.
  Etats[m - 1].FocusConfirmation = true;
  EntrerMotDePasse(m);
}

void TModesConsultation::QuitterConfirmation(int m) {
  if (m != 1 && m != 2) return;
  Etats[m - 1].FocusConfirmation = false;
  if (Etats[m - 1].Complet) Controles[m - 1].ConfirmationActive = false;
}

// --- Validation --------------------------------------------------------------------------------

// The stored password of a mode becomes the window's text: a typed one is hashed by its setter,
// the mark keeps the stored password of the mode `source` (moved when it is another mode's), an
// empty text stores none.
bool TModesConsultation::EcrireMotDePasse(int mode, const std::string& texte, int source) {
  // The mark must never reach the setter, which would hash it as if it were a password. When the
  // source is the mode itself there is nothing to write, and that counts as success.
  if (mcEstMarque(texte)) return source == mode || Base.CopierMotDePasse(source, mode);
  return Base.EcrireMotDePasse(mode, texte);
}

bool TModesConsultation::Valider() {
  // An incomplete mode ends without a password: its empty text is what the writes below store.
  for (TEtatMode& e : Etats)
    if (!e.Complet) e.MotDePasse.clear();
  const bool fait = Base.DansTransaction([&] {
    // What the base keeps of a mode the window does not store: its rights, or the defaults when
    // the first mode's button asked for the reset.
    const auto garde = [&](int m) {
      return ReinitialisationDemandee ? Base.DroitsParDefaut(m) : Base.Droits(m);
    };
    // Both are read before the first write, because the writes below replace these same records.
    const TDroitsModeConsultation base1 = garde(1), base2 = garde(2);
    // When only mode 2 is complete it moves into first place, and the rights kept for mode 1 go to
    // mode 2.
    if (!Etats[0].Complet && Etats[1].Complet) {
      // The second mode becomes the first.
      if (!Base.EcrireDroits(2, BornerDroitsConsultation(base1)) || !Base.EcrireDroits(1, Etats[1].Droits)) return false;
      // The copy must precede the erasure: a mark in mode 2 makes the base copy password 2 to mode
      // 1, and only then can mode 2's be emptied.
      return !DecorateurVisible || (EcrireMotDePasse(1, Etats[1].MotDePasse, 2) && EcrireMotDePasse(2, {}, 2));
    }
    if (DecorateurVisible && !EcrireMotDePasse(1, Etats[0].MotDePasse, 1)) return false;
    // An incomplete mode stores the rights kept by the base, so what the window holds for it is
    // discarded. A refusal at any step returns false and undoes the earlier writes.
    if (!Base.EcrireDroits(1, Etats[0].Complet ? Etats[0].Droits : base1)) return false;
    if (DecorateurVisible && !EcrireMotDePasse(2, Etats[1].MotDePasse, 2)) return false;
    return Base.EcrireDroits(2, Etats[1].Complet ? Etats[1].Droits : base2);
  });
  // Sent once the transaction has ended, so the message appears after the rollback.
  if (!fait) Message("FicModeConsultEnregistrementRefuse");
  return fait;
}

}  // namespace brevanor
