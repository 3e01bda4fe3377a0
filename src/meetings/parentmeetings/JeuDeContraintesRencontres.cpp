/*
 * Works out, for one meeting, which of the 1440 minutes of the day are refused as its start and
 * what value the others receive, writing both into the caller's TValeursPlaces. Commencer reads
 * the meeting and its session into the set and resets the values; the rules then run for the
 * meeting itself, for its teacher and for its guardians in turn, and TerminerCalcul closes the
 * run. The rules take no meeting as argument: they read Rencontre, Session, Autre and the
 * context's resource from the set, so these must be filled before a group is applied. As the set
 * and some rules keep working state between calls, one set serves one computation at a time.
 */
#include "meetings/parentmeetings/JeuDeContraintesRencontres.h"

#include <algorithm>
#include <array>
#include <limits>

#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/orders/ProceduresGenres.h"
#include "model/settings/Reglages.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

// Minutes in a day; starts run from 0 to 1439, so 1440 also serves as "no start" and as the
// exclusive end of the day.
constexpr std::uint32_t Jour = 1440;
constexpr std::int64_t DerniereMinute = 1439;
constexpr TMotSemaines Semaine1 = MotSemaine(1);

// The cast is unchecked, so the rules below may only be added to a TJeuDeContraintesRencontres.
TJeuDeContraintesRencontres& JeuDe(const TContrainte& c) { return static_cast<TJeuDeContraintesRencontres&>(*c.Jeu()); }

// The starts [premier, dernier] clipped to the day, refused one by one (no extension).
void InterdireSuite(TValeursPlaces& v, std::int64_t premier, std::int64_t dernier, std::uint32_t cause,
                    std::uint8_t dure) {
  // Clipping comes before the narrowing to unsigned: a negative first start would otherwise become
  // a huge one. An interval left empty refuses nothing.
  premier = std::max<std::int64_t>(premier, 0);
  dernier = std::min(dernier, DerniereMinute);
  if (premier > dernier) return;
  (void)v.InterdireSuitePlacesSurSemaines(Semaine1, static_cast<std::uint32_t>(premier), dernier, cause, dure);
}

// The starts whose meeting of the context's length covers a minute of [p, q] (clipped to the
// day), skipping those the filter marks.
void InterdireCouverture(TValeursPlaces& v, std::int64_t p, std::int64_t q, std::uint32_t duree, std::uint32_t cause,
                         std::uint8_t dure, std::span<const TMotSemaines> filtre = {}) {
  // A busy interval of length zero arrives with q = p - 1 and ends here without effect.
  p = std::max<std::int64_t>(p, 0);
  q = std::min(q, DerniereMinute);
  if (p > q) return;
  (void)v.InterdireDebuts(1, static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(q), duree, nullptr, filtre,
                          cause, dure, true);
}

// Same reach as InterdireCouverture, but the starts stay allowed and their value changes. A value
// of 0 changes nothing and is skipped.
void AjouterCouverture(TValeursPlaces& v, std::int64_t p, std::int64_t q, std::uint32_t duree, std::int32_t valeur) {
  p = std::max<std::int64_t>(p, 0);
  q = std::min(q, DerniereMinute);
  if (p > q || valeur == 0) return;
  (void)v.AjouterValeurDebuts(1, static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(q), duree, nullptr, valeur,
                              {}, DiagAucun, 0);
}

// ---- Group 1: the meeting itself.

// A meeting ends within its session.
class TContrainteHorsGrille : public TContrainte {
 public:
  TContrainteHorsGrille() : TContrainte(TypeDiagnostics::De({DiagHorsGrille}), nullptr) {}
  void Appliquer(TValeursPlaces& v, TMotSemaines) override {
    const TJeuDeContraintesRencontres& j = JeuDe(*this);
    const std::int64_t d = j.Rencontre.Duree;
    // A meeting of 0 or 1 minute that starts before the session's end cannot run past it.
    if (d < 2) return;
    // With the session's end at 1200 and a length of 15, starts 1186 to 1199 are refused; 1185
    // stays, since it ends exactly at 1200.
    InterdireSuite(v, j.FinSession() - d + 1, j.FinSession() - 1, DiagHorsGrille, 0);
  }
};

// A meeting never crosses a full hour.
class TContrainteChevauchementHeures : public TContrainte {
 public:
  // Shares its diagnostic with the session's end rule, so a refusal by either shows the same
  // cause.
  TContrainteChevauchementHeures() : TContrainte(TypeDiagnostics::De({DiagHorsGrille}), nullptr) {}
  void Appliquer(TValeursPlaces& v, TMotSemaines) override {
    const TJeuDeContraintesRencontres& j = JeuDe(*this);
    const std::int64_t d = j.Rencontre.Duree;
    const std::int64_t heure = Contexte()->Grille.FacteursPas[1];
    if (d < 2 || heure == 0) return;
    // The walk begins at the first full hour strictly after the session's start: 1020 gives 60 *
    // (17 + 1) = 1080. For a length of 15 this refuses 1066 to 1079 and keeps 1065, which ends on
    // the hour. A 60-minute meeting can thus start only on a full hour, and a longer one nowhere
    // around these hours.
    for (std::int64_t b = heure * (j.DebutSession() / heure + 1); b <= j.FinSession(); b += heure)
      InterdireSuite(v, b - d + 1, b - 1, DiagHorsGrille, 0);
  }
};

// The unavailable minutes of an element of the session: each refuses the starts covering it.
void AppliquerIndisponibilites(const TJeuDeContraintesRencontres& j, TValeursPlaces& v, std::uint8_t genre,
                               std::uint32_t element) {
  // The session's own minutes are refused with dure at 0, those of a teacher or guardian with dure
  // at 1. Another kind, such as GER_Aucun for an unknown resource, refuses nothing.
  std::uint32_t cause = 0;
  std::uint8_t dure = 0;
  switch (genre) {
    case GER_SessionRencontre: cause = DiagIndisponibiliteCours; break;
    case GER_Professeur:
    case GER_Responsable: cause = DiagIndisponibiliteDureRessource, dure = 1; break;
    default: return;
  }
  // Without an availability record for this element in this session, there is nothing to refuse.
  if (TDisponibiliteRencontre::Chercher(j.Base, j.Rencontre.PointeurSessionRencontre, genre, element) == 0) return;
  const TIndisponibiliteRencontre e =
      TDisponibiliteRencontre::Ensemble(j.Base, j.Rencontre.PointeurSessionRencontre, genre, element);
  // Runs of unavailable minutes are refused in one walk each.
  std::int64_t debutSuite = -1;
  // The loop goes one step past the last minute: at FinSession indispo is forced to false, which
  // closes a run that lasts until the end of the session. The short-circuit also keeps that extra
  // minute from being looked up.
  for (std::int64_t m = j.DebutSession(); m <= j.FinSession(); ++m) {
    const bool indispo =
        m < j.FinSession() && TMethodesIndisponibiliteRencontre::Indisponible(e, static_cast<std::uint16_t>(m));
    if (indispo && debutSuite < 0) debutSuite = m;
    if (!indispo && debutSuite >= 0) {
      // The run ends at m - 1. Minutes 1110 to 1124 unavailable and a length of 10 refuse starts
      // 1101 to 1124, since 1101 still covers 1110.
      InterdireCouverture(v, debutSuite, m - 1, j.Rencontre.Duree, cause, dure);
      debutSuite = -1;
    }
  }
}

class TContrainteIndisponibilitesSessionRencontre : public TContrainte {
 public:
  TContrainteIndisponibilitesSessionRencontre()
      : TContrainte(TypeDiagnostics::De({DiagIndisponibiliteCours}), nullptr) {}
  void Appliquer(TValeursPlaces& v, TMotSemaines) override {
    const TJeuDeContraintesRencontres& j = JeuDe(*this);
    AppliquerIndisponibilites(j, v, GER_SessionRencontre, j.Rencontre.PointeurSessionRencontre);
  }
};

// ---- Group 2: the resource's own minutes.
class TContrainteIndisponibilitesRessourceRencontre : public TContrainte {
 public:
  TContrainteIndisponibilitesRessourceRencontre()
      : TContrainte(TypeDiagnostics::De({DiagIndisponibiliteDureRessource}), nullptr) {}
  void Appliquer(TValeursPlaces& v, TMotSemaines) override {
    const TContexteContraintes& c = *Contexte();
    // The resource kinds of the context are not the GER kinds of the availability records, hence
    // this translation.
    const std::uint8_t genre = c.GenreRessource == RessourceRencontreProfesseur   ? GER_Professeur
                               : c.GenreRessource == RessourceRencontreResponsable ? GER_Responsable
                                                                                    : GER_Aucun;
    AppliquerIndisponibilites(JeuDe(*this), v, genre, c.NumeroRessource);
  }
};

// ---- Group 3: over the resource's other placed meetings of the session.

// Each other meeting is read into the set's Autre in turn and handed to the rule.
class TContrainteIndirecteRencontre : public TContrainteIndirecte {
 public:
  using TContrainteIndirecte::TContrainteIndirecte;
  void AppliquerCoursGenants(std::span<const std::uint32_t> autres, TValeursPlaces& v, TMotSemaines s) override {
    TJeuDeContraintesRencontres& j = JeuDe(*this);
    Initialiser(v, s);
    // The destructor runs Terminer however the loop is left, so each Initialiser that succeeded is
    // followed by its Terminer. A Terminer must not let an exception out, as that would end the
    // program from within a destructor.
    struct TFin {
      TContrainteIndirecteRencontre& C;
      TValeursPlaces& V;
      TMotSemaines S;
      ~TFin() { C.Terminer(V, S); }
    } fin{*this, v, s};
    for (const std::uint32_t n : autres) {
      if (!TRencontre::LireArticle(j.Base, n, j.Autre)) continue;
      // Set before the rule runs: the displacement test needs the record number, which the rule
      // does not receive as an argument. A meeting that cannot be read is passed over.
      j.NumeroAutre = n;
      RemplirValeurs(j.Autre, v);
    }
  }

 protected:
  virtual void Initialiser(TValeursPlaces& v, TMotSemaines s) { Preparer(v, s); }
  virtual void RemplirValeurs(const TypeRencontre& autre, TValeursPlaces& v) = 0;
};

// Keeps a resource from being in two meetings at once. In displacement mode, a meeting that may be
// moved away does not refuse its starts; it adds its NonUrgence to them instead. As a less urgent
// meeting has the higher number, starts over it get the higher value. Where a start covers several
// such meetings, their amounts add up.
class TContrainteNonSimultaneiteRessourceRencontre : public TContrainteIndirecteRencontre {
 public:
  TContrainteNonSimultaneiteRessourceRencontre()
      : TContrainteIndirecteRencontre(TypeDiagnostics::De({DiagOccupe, DiagOccupeVerrouilleSouple,
                                                            DiagOccupeVerrouilleDure}),
                                      nullptr) {}

 protected:
  void RemplirValeurs(const TypeRencontre& o, TValeursPlaces& v) override {
    const TJeuDeContraintesRencontres& j = JeuDe(*this);
    const std::uint32_t cause = o.Etat == EtatRencontreVerrouilleDure     ? DiagOccupeVerrouilleDure
                                : o.Etat == EtatRencontreVerrouilleSouple ? DiagOccupeVerrouilleSouple
                                                                          : DiagOccupe;
    // Last minute included: a meeting at 1080 of 15 minutes occupies 1080 to 1094, and a start at
    // 1095 stays free of it.
    const std::int64_t debut = o.Place, fin = std::int64_t{o.Place} + o.Duree - 1;
    if ((Contexte()->Indicateurs & IndicateurDeplacement) != 0 && j.Deplacable(j.NumeroAutre, o))
      AjouterCouverture(v, debut, fin, j.Rencontre.Duree, o.NonUrgence);
    else
      InterdireCouverture(v, debut, fin, j.Rencontre.Duree, cause, 1);
  }
};

// The pause a resource needs between two of its meetings.
class TContrainteSuccessionRencontre : public TContrainteIndirecteRencontre {
 public:
  TContrainteSuccessionRencontre()
      : TContrainteIndirecteRencontre(TypeDiagnostics::De({DiagIndisponibiliteSoupleCours}), nullptr),
        Domaine(Jour) {}
  // Without a pause for the current resource the rule is left out. The answer depends on
  // GenreRessource, so the context must name the resource before the group is applied.
  bool EstActive(TMotSemaines s) override { return Pause() != 0 && TContrainteIndirecteRencontre::EstActive(s); }

 protected:
  std::int64_t Pause() const {
    const TJeuDeContraintesRencontres& j = JeuDe(*this);
    const std::uint8_t g = j.Contexte().GenreRessource;
    // A negative setting counts as no pause.
    if (g == RessourceRencontreProfesseur) return std::max(0, j.Session.DureeInterRencontresProfesseurs);
    if (g == RessourceRencontreResponsable) return std::max(0, j.Session.DureeInterRencontresResponsables);
    return 0;
  }
  void RemplirValeurs(const TypeRencontre& o, TValeursPlaces& v) override {
    const TJeuDeContraintesRencontres& j = JeuDe(*this);
    const std::int64_t g = Pause(), d = j.Rencontre.Duree, s = j.DebutSession(), e = j.FinSession();
    const std::int64_t place = o.Place, finO = place + o.Duree;
    // Domaine marks the starts that overlap the other meeting itself. The pause leaves them to the
    // non-simultaneity rule; otherwise a start allowed by displacement would be refused here all
    // the same. It is kept from one meeting to the next, so it must be emptied each time.
    std::ranges::fill(Domaine, TMotSemaines{0});
    for (std::int64_t x = std::max({s, place - d + 1, std::int64_t{0}}); x <= std::min(finO - 1, DerniereMinute); ++x)
      Domaine[static_cast<std::size_t>(x)] = Semaine1;
    // Other meeting at 1080, pause of 5, length of 10: minutes 1075 to 1079 must stay free, which
    // reaches starts 1066 to 1079. Domaine holds 1071 onwards, so 1066 to 1070 are refused here,
    // and 1065, ending at 1075, stays.
    if (s < place) InterdireCouverture(v, std::max(s, place - g), place - 1, static_cast<std::uint32_t>(d),
                                       DiagIndisponibiliteSoupleCours, 1, Domaine);
    // After the other meeting only the start counts, so no length is needed: with an end at 1095
    // and a pause of 5, starts 1095 to 1099 are refused and 1100 is the first one left.
    if (finO < e) InterdireSuite(v, finO, std::min(finO + g - 1, e - 1), DiagIndisponibiliteSoupleCours, 1);
  }

 private:
  std::vector<TMotSemaines> Domaine;
};

// The compaction of a resource's evening: starts far from its other meetings cost more.
class TContrainteQualiteRessourceRencontre : public TContrainteIndirecteRencontre {
 public:
  TContrainteQualiteRessourceRencontre() : TContrainteIndirecteRencontre(TypeDiagnostics{}, nullptr) {}

 protected:
  // Marks a start no walk has reached yet. It must differ from 0, which marks a start overlapping
  // another meeting and stops the walks.
  static constexpr std::uint32_t NonCalcule = std::numeric_limits<std::uint32_t>::max();
  void Initialiser(TValeursPlaces& v, TMotSemaines s) override {
    TContrainteIndirecteRencontre::Initialiser(v, s);
    Min = Jour;
    Max = 0;
    Avant.fill(NonCalcule);
    Apres.fill(NonCalcule);
  }
  void RemplirValeurs(const TypeRencontre& o, TValeursPlaces&) override {
    const TJeuDeContraintesRencontres& j = JeuDe(*this);
    const std::int64_t s = j.DebutSession(), fin = j.FinSession(), d = j.Rencontre.Duree;
    const std::int64_t place = o.Place, finO = place + o.Duree;
    // The zeros must be written before the walks below, which rely on them to stop at a
    // neighbouring meeting. The indexes stay within the arrays because only meetings with a Place
    // below 1440 are handed over.
    for (std::int64_t x = place < d ? 0 : place - d + 1; x <= std::min(finO - 1, DerniereMinute); ++x)
      Avant[x] = Apres[x] = 0;
    Min = std::min<std::int64_t>(Min, place);
    Max = std::max<std::int64_t>(Max, finO);
    // Renumbers the free starts before this meeting. Going back from the last one that fits, Apres
    // counts 1, 2, 3 until the previous meeting or the session's start; the second loop then
    // numbers Avant from the other end. Meetings come in record order, not by time, so a later one
    // may split a gap already numbered, and both sides are numbered afresh.
    if (place >= d) {
      std::int64_t x = place - d;
      std::uint32_t n = 0;
      for (; x >= s && x >= 0 && Apres[x] != 0; --x) Apres[x] = ++n;
      for (std::int64_t y = place - d; y > x; --y) Avant[y] = n--;
    }
    // The mirror image after the meeting: Avant counts up from its end, Apres back from the next
    // meeting. In a gap with n free starts, Avant + Apres is n + 1 at each of them.
    if (place <= Jour - d) {
      std::int64_t x = finO;
      std::uint32_t n = 0;
      for (; x < fin && x <= DerniereMinute && Avant[x] != 0; ++x) Avant[x] = ++n;
      for (std::int64_t y = finO; y < x; ++y) Apres[y] = n--;
    }
  }
  void Terminer(TValeursPlaces& v, TMotSemaines s) override {
    TFinDeBase<TContrainteIndirecte> fin{*this, v, s};
    // Max stays 0 when no other meeting was read; there is then nothing to gather around and no
    // value is changed.
    if (Max == 0) return;
    const TJeuDeContraintesRencontres& j = JeuDe(*this);
    std::int64_t w = 0, g = 0;
    switch (j.Contexte().GenreRessource) {
      case RessourceRencontreProfesseur:
        // The amounts are negative, so a worse start ends with a lower value. The option
        // multiplies the weight outside the existing meetings by 6 for teachers and by 7 for
        // guardians; the weight g inside the gaps stays the same.
        w = (j.Options & CompacterRencontresProfesseurs) != 0 ? -30 : -5, g = -1;
        break;
      case RessourceRencontreResponsable:
        w = (j.Options & CompacterRencontresResponsables) != 0 ? -35 : -5, g = -1;
        break;
      default: break;
    }
    const std::int64_t debut = j.DebutSession(), finS = j.FinSession(), d = j.Rencontre.Duree;
    auto ajouter = [&](std::int64_t x, std::int64_t montant) {
      if (x < 0 || x > DerniereMinute || montant == 0) return;
      // Held to the value range in 64 bits before the narrowing to 32; ValeurMaximale itself is
      // never added.
      const std::int64_t borne = std::clamp<std::int64_t>(montant, ValeurMinimale, ValeurMaximale - 1);
      v.AjouterValeur(1, static_cast<std::uint32_t>(x), static_cast<std::int32_t>(borne));
    };
    if (w != 0) {
      // Outside the existing meetings, the cost is the number of minutes by which the evening
      // grows, the meeting's own length included. With Min at 1080, a length of 10 and a weight of
      // -5, start 1070 gets -50 and start 1050 gets -150. The next loop does the same after Max,
      // where a start at Max also counts the length alone.
      for (std::int64_t x = debut; x <= Min - d; ++x) ajouter(x, w * (Min - x));
      for (std::int64_t x = Max; x <= finS - 1; ++x) ajouter(x, w * (d + x - Max));
    }
    if (g != 0)
      for (std::int64_t i = std::max<std::int64_t>(Min + 1, 0); i <= std::min(Max - 2, DerniereMinute); ++i) {
        const std::int64_t a = Avant[i], p = Apres[i];
        if (a == 0 || Avant[i] == NonCalcule || Apres[i] == NonCalcule) continue;
        // Avant - 1 and Apres - 1 are the idle minutes on each side, so the cost is the larger
        // wait plus twice the smaller. Between meetings ending at 1030 and starting at 1060, with
        // a length of 10, start 1030 has 1 and 21 and gets -20, while start 1040 has 11 and 11 and
        // gets -30: touching a neighbour beats sitting in the middle. An exact fit costs nothing.
        ajouter(i, g * (std::max(a, p) + 2 * std::min(a, p) - 3));
      }
  }

 private:
  std::int64_t Min = Jour, Max = 0;
  std::array<std::uint32_t, Jour> Avant{}, Apres{};
};

}  // namespace

// One day with one place a minute, so a place number is a minute of the day. The full-hour rule
// takes its 60 from FacteursPas[1].
TDimensionsGrille DimensionsGrilleRencontres() {
  TDimensionsGrille d;
  d.NombreJours = 1;
  d.DernierJour = 0;
  d.FacteursPas = {24, 60};
  d.PlacesParJour = 1440;
  d.DernierPas = 1439;
  d.NombrePlaces = 1440;
  d.DernierePlace = 1439;
  d.MotsPlaces = 44;
  d.MotsPlacesPlusUn = 45;
  return d;
}

TJeuDeContraintesRencontres::TJeuDeContraintesRencontres()
    : TJeuDeContraintes(std::make_unique<TContexteContraintes>(DimensionsGrilleRencontres()), TypeDiagnostics{}) {}

std::int64_t TJeuDeContraintesRencontres::DebutSession() const {
  return std::clamp<std::int64_t>(Session.DebutSession, 0, Jour);
}
// The end is exclusive and never lies before DebutSession, which the clamp needs for its bounds.
// The sum is made in 64 bits so that it cannot overflow: a start of 1380 and a length of 120 give
// 1500, held to 1440.
std::int64_t TJeuDeContraintesRencontres::FinSession() const {
  return std::clamp<std::int64_t>(std::int64_t{Session.DebutSession} + std::max(0, Session.Duree), DebutSession(), Jour);
}

// Tells whether the evaluated meeting may push meeting o away. Only the plain placed state
// qualifies, which leaves locked meetings in place. The evaluated one must be more urgent or at
// least as long, and its priority class number must not be above the other's; equal classes pass.
bool TJeuDeContraintesRencontres::Deplacable(std::uint32_t numero, const TypeRencontre& o) const {
  if (o.Etat != EtatRencontrePlacee) return false;
  const TypeRencontre& m = Rencontre;
  if (!(m.NonUrgence < o.NonUrgence || m.Duree >= o.Duree)) return false;
  if (TRencontre::ClassePrioriteRencontre(m.VoeuProfesseur, m.VoeuEleve) >
      TRencontre::ClassePrioriteRencontre(o.VoeuProfesseur, o.VoeuEleve))
    return false;
  // Follows the chain in Deplacements from the candidate and refuses when it leads back to the
  // evaluated meeting, so that meetings do not push each other around in a circle. Evaluating 5
  // with 7 -> 12 and 12 -> 5 recorded, 7 is refused; if 12 has no entry, it is accepted. Noting
  // the numbers met also ends the walk on a loop that does not contain 5.
  const std::uint32_t numeroM = static_cast<std::uint32_t>(Contexte().Element);
  std::vector<std::uint32_t> vus{numeroM, 0};
  std::uint32_t x = numero;
  for (;;) {
    const auto i = Deplacements.find(x);
    if (i == Deplacements.end()) return true;
    x = i->second;
    if (x == 0) return true;
    if (std::ranges::find(vus, x) != vus.end()) return false;
    vus.push_back(x);
  }
}

// Keeps the other meetings of the same session that are placed at a minute of the day. Element and
// Rencontre must already describe the evaluated meeting, as both take part in the selection.
void TJeuDeContraintesRencontres::RemplirRencontresDeRessource(const std::vector<std::uint32_t>& rencontres) {
  RencontresDeRessource.clear();
  const std::uint32_t moi = Contexte().Element;
  TypeRencontre o;
  for (const std::uint32_t n : rencontres) {
    if (n == moi || !TRencontre::LireArticle(Base, n, o)) continue;
    if (o.PointeurSessionRencontre != Rencontre.PointeurSessionRencontre || !TRencontre::EstPlacee(o) ||
        o.Place >= Jour)
      continue;
    RencontresDeRessource.push_back(n);
  }
  // A meeting listed twice would add its displacement value twice, hence the removal of
  // duplicates, which needs the sort first.
  std::ranges::sort(RencontresDeRessource);
  RencontresDeRessource.erase(std::ranges::unique(RencontresDeRessource).begin(), RencontresDeRessource.end());
}

// Prepares the set, the context and the place values for one run. False means that the meeting or
// its session could not be read; the values have then already been closed, and the caller must
// apply no rule.
bool TJeuDeContraintesRencontres::Commencer(TNetBase* base, std::uint32_t rencontre, std::uint8_t mode,
                                            TDiagnostics* diagnostics, TValeursPlaces& valeurs,
                                            TypeDiagnostics desactivees) {
  Base = base;
  TContexteContraintes& c = Contexte();
  c.DefinirDiagnosticsIgnores(desactivees);
  c.Indicateurs = static_cast<std::uint8_t>(IndicateurRencontres | (mode == 1 ? IndicateurDeplacement : 0) |
                                            (diagnostics != nullptr ? IndicateurDiagnostics : 0));
  c.Element = rencontre;
  c.Place = Jour;
  c.GenreRessource = RessourceRencontreElle;
  c.NumeroRessource = 0;
  const bool lue = TRencontre::LireArticle(base, rencontre, Rencontre) &&
                   TSessionRencontre::LireArticle(base, Rencontre.PointeurSessionRencontre, Session);
  c.Duree = lue ? Rencontre.Duree : 0;
  c.MotRencontres = lue ? static_cast<std::uint32_t>(Rencontre.NonUrgence) : 0;
  // Comes after the context is filled, since the values are reset against it. This also happens
  // for an unreadable meeting, with a length of 0, so that no result of an earlier run remains.
  valeurs.Reinitialiser(&c, diagnostics, false, Semaine1);
  if (!lue) {
    valeurs.TerminerCalcul();
    return false;
  }
  // Back to no option first: a base without context or settings must not inherit the options of
  // the previous run.
  Options = 0;
  if (base->Contexte() != nullptr)
    if (const TypeInfosBase* infos = InfosBases(*base->Contexte(), base->GetNumero())) Options = infos->OptionsRencontres();
  return true;
}

// The list and the context must both be switched to this guardian before the rules run: they take
// their pause, weight and cause from GenreRessource and their unavailable minutes from
// NumeroRessource.
void TJeuDeContraintesRencontres::AppliquerResponsable(std::uint32_t responsable, TValeursPlaces& valeurs) {
  RemplirRencontresDeRessource(RencontresDeResponsable(Base, responsable));
  Contexte().GenreRessource = RessourceRencontreResponsable;
  Contexte().NumeroRessource = responsable;
  AppliquerRessource(valeurs, Semaine1, RencontresDeRessource);
}

bool TJeuDeContraintesRencontres::CalculerValeursPlaces(TNetBase* base, std::uint32_t rencontre, std::uint8_t mode,
                                                        TDiagnostics* diagnostics, TValeursPlaces& valeurs,
                                                        TypeDiagnostics desactivees) {
  if (!Commencer(base, rencontre, mode, diagnostics, valeurs, desactivees)) return false;
  TContexteContraintes& c = Contexte();
  // These groups run once, while the context still names the meeting itself as its resource. The
  // rules about people then run again for each person.
  AppliquerGroupeDirect(0, valeurs, Semaine1);
  AppliquerGroupeDirect(1, valeurs, Semaine1);
  // The teacher.
  RemplirRencontresDeRessource(
      ArticlesReferencantSelonIndex(TRencontre::Table(base), 5, "PointeurProfesseur", Rencontre.PointeurProfesseur));
  c.GenreRessource = RessourceRencontreProfesseur;
  c.NumeroRessource = Rencontre.PointeurProfesseur;
  AppliquerRessource(valeurs, Semaine1, RencontresDeRessource);
  // Each guardian, in the order of the links.
  for (const std::uint32_t g : ResponsablesDeRencontre(base, rencontre)) AppliquerResponsable(g, valeurs);
  RencontresDeRessource.clear();
  valeurs.TerminerCalcul();
  return true;
}

// Only the rules of this one guardian are applied, in normal mode: the session's limits, the
// teacher and the other guardians play no part in these values. Whether the guardian is linked to
// the meeting is not checked here.
bool TJeuDeContraintesRencontres::CalculerValeursPlacesResponsable(TNetBase* base, std::uint32_t rencontre,
                                                                   std::uint32_t responsable, TValeursPlaces& valeurs) {
  if (!Commencer(base, rencontre, 0, nullptr, valeurs, TypeDiagnostics{})) return false;
  AppliquerResponsable(responsable, valeurs);
  RencontresDeRessource.clear();
  valeurs.TerminerCalcul();
  return true;
}

// The group numbers decide when a rule runs: 1 for the meeting itself, 2 for a person's own
// unavailable minutes, 3 for that person's other placed meetings. A rule put in another group
// would run with a different resource in the context.
std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres() {
  auto jeu = std::make_unique<TJeuDeContraintesRencontres>();
  std::vector<std::unique_ptr<TContrainte>> g1, g2, g3;
  g1.push_back(std::make_unique<TContrainteHorsGrille>());
  g1.push_back(std::make_unique<TContrainteChevauchementHeures>());
  g1.push_back(std::make_unique<TContrainteIndisponibilitesSessionRencontre>());
  g2.push_back(std::make_unique<TContrainteIndisponibilitesRessourceRencontre>());
  g3.push_back(std::make_unique<TContrainteNonSimultaneiteRessourceRencontre>());
  g3.push_back(std::make_unique<TContrainteSuccessionRencontre>());
  g3.push_back(std::make_unique<TContrainteQualiteRessourceRencontre>());
  jeu->AjouterGroupe(1, std::move(g1));
  jeu->AjouterGroupe(2, std::move(g2));
  jeu->AjouterGroupe(3, std::move(g3));
  return jeu;
}

}  // namespace brevanor
