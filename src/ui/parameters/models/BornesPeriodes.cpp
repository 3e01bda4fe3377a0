/*
 * Cuts, moves and removes the boundaries between a calendar's periods, and carries its courses and
 * availabilities over to the new weeks. The request methods say whether an action may start; the
 * change methods look the periods up again and give their orders inside one
 * EssayerDansTransaction, where a step that answers false ends the rest. Moves and removals
 * describe the change in MouvementLimite of the parameters context, which ReporterLimite and its
 * two steps read, so it must be filled before they run. What is displayed is brought up to date
 * only once the transaction has succeeded.
 */
#include "ui/parameters/models/BornesPeriodes.h"

#include <algorithm>
#include <string>

#include "kernel/Traduire.h"
#include "model/administration/ProceduresAlternances.h"
#include "model/courses/Cours.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OperationsCoursDomaines.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TDomBp = TypeDomaineHebdomadaire;

constexpr std::uint8_t bpQuestion = 1, bpOuiNon = 1 | 2;
constexpr std::int32_t bpReponseOui = 6;

std::string bpNom(TNetBase* base, std::uint32_t periode) {
  TypePeriode a;
  return TPeriode::LireArticle(base, periode, a) ? LireTexteCourt(&a.Libelle) : std::string();
}

// The run of consecutive weeks of the set that holds week w: [debut, fin]; {0, 0} when none.
std::pair<std::int32_t, std::int32_t> bpPlage(const TDomBp& d, std::int32_t w) {
  // {0, 0} can't be mistaken for a run, as weeks start at 1. With weeks 3 to 5 and 9 in the set,
  // week 4 gives {3, 5} and week 6 gives {0, 0}.
  if (w < 1 || w > DerniereSemaineAnnee || !d.Contient(w)) return {0, 0};
  std::int32_t debut = w, fin = w;
  while (debut > 1 && d.Contient(debut - 1)) --debut;
  while (fin < DerniereSemaineAnnee && d.Contient(fin + 1)) ++fin;
  return {debut, fin};
}

// The rows a calendar's temporary list has: one per run of each of its periods but the
// whole year.
std::uint32_t bpLignes(TNetBase* base, std::uint32_t calendrier) {
  std::uint32_t lignes = 0;
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  for (const std::uint32_t p : TPeriode::PeriodesDuCalendrier(base, calendrier, true)) {
    if (p == annee) continue;
    TDomBp d = TPeriode::GetDomaine(base, p);
    // Each pass takes out the run that starts at the first week left, so the set shrinks until it
    // is empty. A period over weeks 1 to 5 and 10 to 12 counts for two rows.
    while (!d.EstVide()) {
      const auto [debut, fin] = bpPlage(d, TMethodesDomaine::PremiereSemaine(d));
      d = d - TDomBp::Intervalle(debut, fin);
      ++lignes;
    }
  }
  return lignes;
}

// The last two characters of a name.
std::string bpDeuxDerniers(const std::string& texte) {
  std::size_t debut = texte.size();
  for (int k = 0; k < 2 && debut > 0;) {
    --debut;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so an accented
    // letter is not cut in two. A name of fewer than two characters comes back whole.
    if ((static_cast<unsigned char>(texte[debut]) & 0xC0) != 0x80) ++k;
  }
  return texte.substr(debut);
}

// The abbreviation of a default-root name: the root's first letter and the number, 2
// characters at most.
std::string bpAbreviationParDefaut(std::uint32_t numero) {
  return TexteCoupe(std::string(1, RacinePeriodeParDefaut[0]) + std::to_string(numero), LargeurAbreviationPeriode);
}

TypePeriode bpModele(const std::string& nom, const TDomBp& semaines, std::uint32_t couleur,
                     const std::string& abreviation, const std::string& racine) {
  TypePeriode m = InitialiserPeriode();
  EcrireTexteCourt(&m.Libelle, LargeurLibellePeriode, nom);
  EcrireTexteCourt(&m.Abreviation, LargeurAbreviationPeriode, abreviation);
  EcrireTexteCourt(&m.LibelleRacine, LargeurLibellePeriode, racine);
  m.DomainePeriode = semaines;
  m.Couleur = couleur;
  m.EstCloturee = 0;
  return m;
}

// Period X of a calendar gets new weeks (with its alternations, or alone): separated first
// from the other calendar, whose copy then takes X's name.
bool bpSemainesSeparees(TNetBase* base, std::uint32_t x, std::uint32_t autre, const TDomBp& semaines,
                        bool avecAlternances) {
  const std::string nom = bpNom(base, x);
  // Stays 0 when the separation makes no copy, and the renaming at the end is then skipped.
  std::uint32_t copie = 0;
  // The first refusal skips the steps after it. The separation comes before the new weeks, so that
  // these reach this calendar's period and not the other calendar's.
  return EtapePeriode(base, [&](TResultatParCode** r) { return SeparerPeriodePartagee(base, x, autre, copie, r); }) &&
         EtapePeriode(base,
                      [&](TResultatParCode** r) {
                        return avecAlternances ? ModifierDomainePeriodeEtAlternances(base, x, semaines, 0, r)
                                               : ModifierDomainePeriodeNumero(base, x, semaines, r);
                      }) &&
         (copie == 0 ||
          EtapePeriode(base, [&](TResultatParCode** r) { return ModifierLibellePeriodeNumero(base, copie, nom, r); }));
}

// A period given a name and weeks (a temporary state of the carry-over, or back from it).
bool bpNommerEtSemaines(TNetBase* base, std::uint32_t periode, const std::string& nom, const TDomBp& semaines,
                        bool semainesDabord) {
  const auto nommer = [&] {
    return EtapePeriode(base, [&](TResultatParCode** r) { return ModifierLibellePeriodeNumero(base, periode, nom, r); });
  };
  const auto semainesDe = [&] {
    return EtapePeriode(base,
                        [&](TResultatParCode** r) { return ModifierDomainePeriodeNumero(base, periode, semaines, r); });
  };
  // A temporary state takes its name before the old weeks, and the way back sets the new weeks
  // before the real name. During the carry-over the old weeks are therefore not held under the
  // real name.
  return semainesDabord ? semainesDe() && nommer() : nommer() && semainesDe();
}

// A temporary period of the carry-over in the calendar; its number in cree.
bool bpCreerTemporaire(TNetBase* base, const std::string& nom, const TDomBp& semaines, std::uint32_t calendrier,
                       std::uint32_t& cree) {
  return EtapePeriode(base, [&](TResultatParCode** r) {
    // The name is cut to the label's width because callers add a prefix and a suffix to a name
    // that may already fill it.
    return CreerPeriode(base, TexteCoupe(nom, LargeurLibellePeriode), semaines, r, 0, &cree, calendrier);
  });
}

bool bpRetirer(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier) {
  return EtapePeriode(base,
                      [&](TResultatParCode** r) { return RetirerPeriodeDuCalendrier(base, periode, calendrier, 0, r); });
}

void bpMessageCloture(TNetBase* base, const char* cle, std::uint32_t periode) {
  (void)AfficherMessageDonnees(base->Contexte(), TraduireOuCle(cle), GenreMessageInformation, BoutonsMessageOk,
                               TraduireOuCle("FicParametreEtablissementPeriodesPeriodeCloturee") + " " +
                                   bpNom(base, periode));
}

}  // namespace

bool RecalculerAlternancesCours(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::uint32_t calendrier,
                                bool restreindre) {
  if (base == nullptr || base->Contexte() == nullptr) return false;
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  if (facade == nullptr) return false;
  // Changes are gathered during the walk and made after it, so the courses are not modified while
  // they are being gone through.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> changes;
  (void)TCours::PourChaqueSelon(
      base,
      [&](const TypeCours& c) {
        // A course whose Parente is PC_CoursFils is left out, and so is one whose possible weeks
        // have none in common with semaines.
        return (calendrier == 0 || c.Calendrier == calendrier) && c.Parente != PC_CoursFils &&
               (!restreindre || c.StatutCours == SC_EnseignementNormal) && !(c.DomainePotentiel & semaines).EstVide();
      },
      [&](std::uint32_t n) {
        TypeCours c;
        if (!TCours::Lire(base, n, c)) return false;
        const std::uint32_t a = TCours::CalculerAlternance(base, c, {});
        // A computed 0 leaves the course with the alternation it has.
        if (a != 0 && a != c.Alternance) changes.emplace_back(n, a);
        return false;
      });
  // The first refusal stops the loop. Changes already made are not undone here; that is left to
  // the transaction in which SupprimerLimite makes this call.
  for (const auto& [cours, alternance] : changes)
    if (ModifierAlternanceUnCours(*facade, cours, alternance, TypeDomaineHebdomadaire::AnneeEntiere()) != 0)
      return false;
  return true;
}

TBornesPeriodes::TBornesPeriodes(TReglesPeriodes& regles) : Regles(regles) {}

TNetBase* TBornesPeriodes::Base() const { return Regles.Contexte.BaseCourante(); }

std::uint32_t TBornesPeriodes::PeriodeDeSemaine(std::uint32_t calendrier, std::int32_t semaine) {
  TNetBase* base = Base();
  // Callers pass the week before or after a boundary without testing it, so week 0 and the week
  // past the last must answer "no period".
  if (calendrier == 0 || semaine < 1 || semaine > DerniereSemaineAnnee) return 0;
  for (const std::uint32_t p : TPeriode::PeriodesDuCalendrier(base, calendrier, false))
    if (TPeriode::GetDomaine(base, p).Contient(semaine)) return p;
  return 0;
}

bool TBornesPeriodes::DomaineDesPeriodesSurRequeteCreationPeriode(std::int32_t rang, std::int32_t semaine) {
  TNetBase* base = Base();
  const std::uint32_t c = Regles.Page.CalendrierDeRang(base, rang);
  if (c == 0) return false;
  // A first cut at week 1 would leave the first period without weeks.
  if (bpLignes(base, c) == 0) return semaine > 1;
  const std::uint32_t p = PeriodeDeSemaine(c, semaine);
  if (p == 0) return false;
  if (TPeriode::EstCloturee(base, p)) {
    bpMessageCloture(base, "FicParametreEtablissementPeriodesCreationImpossible", p);
    return false;
  }
  // A boundary already stands at the first week of a run.
  return bpPlage(TPeriode::GetDomaine(base, p), semaine).first != semaine;
}

bool TBornesPeriodes::DomaineDesPeriodesSurRequeteModificationPeriode(std::int32_t rang, std::int32_t semaine) {
  TNetBase* base = Base();
  const std::uint32_t c = Regles.Page.CalendrierDeRang(base, rang);
  if (c == 0) return false;
  const std::uint32_t apres = PeriodeDeSemaine(c, semaine), avant = PeriodeDeSemaine(c, semaine - 1);
  // A boundary needs a period on each side. Week 1 has none before it, so nothing can be moved
  // there.
  if (apres == 0 || avant == 0) return false;
  for (const std::uint32_t p : {apres, avant})
    if (TPeriode::EstCloturee(base, p)) {
      bpMessageCloture(base, "FicParametreEtablissementPeriodesModificationImpossible", p);
      return false;
    }
  return true;
}

std::optional<TypeDomaineHebdomadaire> TBornesPeriodes::DomaineDesPeriodesSurCreationPeriode(
    std::int32_t rang, std::int32_t semaine, std::int32_t nombreSemaines) {
  TNetBase* base = Base();
  const std::uint32_t c = Regles.Page.CalendrierDeRang(base, rang);
  if (c == 0) return std::nullopt;
  if (Regles.ListeDeRang(rang) == nullptr) Regles.ConstruireListePeriodesCalendrier(rang);
  std::optional<TDomBp> selection;
  const std::string racineDefaut = RacinePeriodeParDefaut;
  if (bpLignes(base, c) == 0) {
    // A calendar without rows becomes two periods at once. With fin at 40, a cut at week 10 gives
    // weeks 1 to 9 and 10 to 40; a cut past fin changes nothing.
    const std::int32_t fin = std::min(nombreSemaines, DerniereSemaineAnnee);
    if (semaine < 2 || semaine > fin) return std::nullopt;
    const bool fait = EssayerDansTransaction(base, [&] {
      std::uint32_t couleur = 0;
      for (const TDomBp& semaines : {TDomBp::Intervalle(1, semaine - 1), TDomBp::Intervalle(semaine, fin)}) {
        // Asked for inside the loop, once the period before it has been created, so that the
        // number just taken is no longer free. The colour just given is passed on in the same way
        // for the second period.
        const std::uint32_t n = NumeroPeriodeLibre(base);
        couleur = CouleurNouvellePeriode(base, couleur, 0);
        const TypePeriode modele =
            bpModele(racineDefaut + std::to_string(n), semaines, couleur, bpAbreviationParDefaut(n), racineDefaut);
        std::uint32_t cree = 0;
        if (!EtapePeriode(base, [&](TResultatParCode** r) { return CreerPeriodeSurModele(base, modele, c, cree, r); }))
          return false;
      }
      return true;
    });
    if (fait) selection = TDomBp::Intervalle(semaine, fin);
  } else {
    const std::uint32_t p = PeriodeDeSemaine(c, semaine);
    TypePeriode article;
    if (p == 0 || !TPeriode::LireArticle(base, p, article)) return std::nullopt;
    // Only the run that holds the week is cut. A period over weeks 5 to 12 and 20 to 24 cut at
    // week 8 gives 8 to 12 to the new period and keeps 5 to 7 and 20 to 24.
    const auto plage = bpPlage(article.DomainePeriode, semaine);
    const std::int32_t finPlage = plage.second;
    if (plage.first == semaine) return std::nullopt;
    const TDomBp reste = TDomBp::Intervalle(semaine, finPlage);
    const std::string nom = LireTexteCourt(&article.Libelle), racine = LireTexteCourt(&article.LibelleRacine);
    // Ranks 1 and 2 are each other's other calendar.
    const std::uint32_t autre = Regles.Page.CalendrierDeRang(base, rang == 1 ? 2 : 1);
    std::uint32_t nouvelle = 0;
    const bool fait = EssayerDansTransaction(base, [&] {
      // The weeks leave the old period before the new one is created with them, so no week belongs
      // to both. The alternations are not touched here: the new period gets them by the copy at
      // the end.
      if (!bpSemainesSeparees(base, p, autre, article.DomainePeriode - reste, false)) return false;
      std::string nomNouvelle, abreviationNouvelle;
      if (racine != racineDefaut) {
        // The length of what follows the root chooses the suffix: even takes letters, odd takes
        // digits. With root "Trim", "Trim" is cut into "TrimA" and "TrimB", and "TrimA" (length 1)
        // into "TrimA1" and "TrimA2". A name that doesn't start with its root counts as length 0.
        const std::size_t s = nom.compare(0, racine.size(), racine) == 0 ? nom.size() - racine.size() : 0;
        const std::string nomP = TexteCoupe(nom + (s % 2 == 0 ? "A" : "1"), LargeurLibellePeriode);
        nomNouvelle = TexteCoupe(nom + (s % 2 == 0 ? "B" : "2"), LargeurLibellePeriode);
        abreviationNouvelle = bpDeuxDerniers(nomNouvelle);
        if (!EtapePeriode(base, [&](TResultatParCode** r) { return ModifierLibellePeriodeNumero(base, p, nomP, r); }) ||
            !EtapePeriode(base, [&](TResultatParCode** r) {
              return ExecuterSurArticleGenre(GenrePeriode, base, "TOrdreModifierAbreviationPeriode", p, r, 0,
                                             [&](TOrdreDBReseauModal* o) { o->SetChaine(0, bpDeuxDerniers(nomP)); });
            }))
          return false;
      } else {
        // Names on the default root are numbered: the old period keeps its name and only the new
        // one takes a free number.
        const std::uint32_t n = NumeroPeriodeLibre(base);
        nomNouvelle = racineDefaut + std::to_string(n);
        abreviationNouvelle = bpAbreviationParDefaut(n);
      }
      // Past the last week of the year this finds no period, and the colour after is then 0.
      const std::uint32_t voisine = PeriodeDeSemaine(c, finPlage + 1);
      TypePeriode apres;
      const std::uint32_t couleurApres = voisine != 0 && TPeriode::LireArticle(base, voisine, apres) ? apres.Couleur : 0;
      const std::uint32_t couleur = CouleurNouvellePeriode(base, article.Couleur, couleurApres);
      // The new period keeps the root of the old one, so a later cut measures its suffix against
      // the same text.
      const TypePeriode modele = bpModele(nomNouvelle, reste, couleur, abreviationNouvelle, racine);
      return EtapePeriode(base,
                          [&](TResultatParCode** r) { return CreerPeriodeSurModele(base, modele, c, nouvelle, r); }) &&
             EtapePeriode(base, [&](TResultatParCode** r) {
               return CopierRelationsAlternancesDePeriode(base, nouvelle, p, c, r);
             });
    });
    if (fait) {
      TDomaineAffiche& affiche = DomaineAffiche(Regles.Contexte, base->GetNumero());
      // When the period just cut is the one shown, the display follows to the new part. This waits
      // for the transaction to succeed, since a refused cut must leave the display as it was.
      if (affiche.PeriodeCourante == p) {
        affiche.PeriodeCourante = nouvelle;
        affiche.Domaine = reste;
        CalculerDomainesDesCalendriers(Regles.Contexte, base->GetNumero());
        Regles.Parametres.Periodes.CalendrierChange = true;
      }
      selection = reste;
    }
  }
  // Runs whether or not the transaction went through; only the early returns above skip it.
  CalculerParametresEvaluation(base);
  return selection;
}

bool TBornesPeriodes::MettreAJourCoursLimite() {
  const TMouvementLimite& m = Regles.Parametres.Periodes.MouvementLimite;
  // MajDomaines answers true or false, with no TResultatParCode to hold a reason, so the message
  // is shown here rather than by EtapePeriode.
  if (TCoursDomaines::MajDomaines(Base(), m.Calendrier, m.PremiereAvant, m.PremiereApres, m.SecondeAvant,
                                  m.SecondeApres))
    return true;
  (void)AfficherMessageDonnees(Regles.Contexte.BaseCourante()->Contexte(),
                               TraduireOuCle("FicParametreEtablissementPeriodesCoursNonReportes"));
  return false;
}

bool TBornesPeriodes::MettreAJourDisponibilitesLimite() {
  const TMouvementLimite& m = Regles.Parametres.Periodes.MouvementLimite;
  // The number of weeks is kept at 0 or more because it goes into an unsigned value: the -1 that a
  // move onto the same week leaves in MouvementLimite would become a huge count.
  return EtapePeriode(Base(), [&](TResultatParCode** r) {
    return AjusterDisponibilitesLimitePeriode(Base(), m.Calendrier, m.Direction == 1,
                                              static_cast<std::uint32_t>(m.Semaine),
                                              static_cast<std::uint32_t>(std::max(m.NombreSemaines, 0)), r, 0);
  });
}

bool TBornesPeriodes::ReporterLimite() {
  TNetBase* base = Base();
  TNetGenre* cours = TCours::Table(base);
  const bool patience = cours != nullptr && cours->NombreArticles() >= SeuilPatienceLimites;
  bool ok = true;
  // Courses go before availabilities, and a refusal of the first keeps the second from running.
  for (bool (TBornesPeriodes::*etape)() : {&TBornesPeriodes::MettreAJourCoursLimite,
                                          &TBornesPeriodes::MettreAJourDisponibilitesLimite}) {
    if (!ok) break;
    // ok is written inside the lambda and read as soon as the waiting call returns, so that call
    // has to have finished the step by then.
    if (patience)
      ExecuterAvecPatienceDonnees(base->Contexte(), TraduireOuCle("FicetatPatienterMisAJoursCours"),
                                  [&] { ok = (this->*etape)(); });
    else
      ok = (this->*etape)();
  }
  return ok;
}

std::optional<TypeDomaineHebdomadaire> TBornesPeriodes::DomaineDesPeriodesSurModificationPeriode(
    std::int32_t rang, std::int32_t ancienne, std::int32_t nouvelle) {
  TNetBase* base = Base();
  TMouvementLimite& m = Regles.Parametres.Periodes.MouvementLimite;
  const std::int32_t l = ancienne, a = nouvelle;
  m = TMouvementLimite{};
  m.Semaine = l;
  m.Direction = a < l ? 0 : 1;
  // The count leaves one week out when the boundary moves later. From week 10 to 13, weeks 10 to
  // 12 change period and the count is 2; from week 10 to 7, weeks 7 to 9 change period and the
  // count is 3.
  m.NombreSemaines = a < l ? l - a : a - l - 1;
  const std::uint32_t c = Regles.Page.CalendrierDeRang(base, rang);
  const std::uint32_t d = PeriodeDeSemaine(c, l - 1), e = PeriodeDeSemaine(c, l);
  // When d equals e, no boundary stands at l. MouvementLimite has already been reset at this
  // point, so the previous change is no longer described there even if nothing moves.
  if (c == 0 || d == 0 || e == 0 || d == e || a == l) return std::nullopt;
  m.Calendrier = c;
  m.PremiereAvant = TPeriode::GetDomaine(base, d);
  m.SecondeAvant = TPeriode::GetDomaine(base, e);
  const TDomBp deplacees = l < a ? TDomBp::Intervalle(l, a - 1) : TDomBp::Intervalle(a, l - 1);
  // The first period is the one before the boundary, the second the one after. With d on weeks 1
  // to 9 and e on 10 to 20, a move from 10 to 13 gives d 1 to 12 and e 13 to 20.
  m.PremiereApres = l < a ? (m.PremiereAvant | deplacees) : (m.PremiereAvant - deplacees);
  m.SecondeApres = l < a ? (m.SecondeAvant - deplacees) : (m.SecondeAvant | deplacees);
  // The control keeps both periods: a move that would empty one changes nothing.
  if (m.PremiereApres.EstVide() || m.SecondeApres.EstVide()) return std::nullopt;
  const std::uint32_t autre = Regles.Page.CalendrierDeRang(base, rang == 1 ? 2 : 1);
  const std::string nomD = bpNom(base, d), nomE = bpNom(base, e);
  const bool fait = EssayerDansTransaction(base, [&] {
    // The final weeks are set a first time here, together with the alternations. This also
    // separates both periods from the other calendar, so the temporary names that follow don't
    // reach it.
    if (!bpSemainesSeparees(base, d, autre, m.PremiereApres, true) ||
        !bpSemainesSeparees(base, e, autre, m.SecondeApres, true))
      return false;
    // The carry-over compares old and new weeks from MouvementLimite, and runs with both periods
    // back on their old weeks.
    if (!bpNommerEtSemaines(base, e, "_" + nomE, m.SecondeAvant, false) ||
        !bpNommerEtSemaines(base, d, "_" + nomD, m.PremiereAvant, false))
      return false;
    if (!ReporterLimite()) return false;
    // The weeks are now set alone, as the alternations were already changed with them in the first
    // step.
    return bpNommerEtSemaines(base, e, nomE, m.SecondeApres, true) &&
           bpNommerEtSemaines(base, d, nomD, m.PremiereApres, true);
  });
  CalculerParametresEvaluation(base);
  if (!fait) return std::nullopt;
  if (TNetGenre* t = TablePeriodes(base)) (void)t->AllerA(e);
  return m.SecondeApres;
}

bool TBornesPeriodes::ConfirmerSuppressionLimite(std::int32_t, std::uint32_t, std::uint32_t recevante,
                                                 std::uint32_t donneuse) {
  TNetBase* base = Base();
  // The giving period is tested first, so when both are closed the message names that one.
  for (const std::uint32_t p : {donneuse, recevante})
    if (TPeriode::EstCloturee(base, p)) {
      bpMessageCloture(base, "FicParametreEtablissementPeriodesSuppressionImpossible", p);
      return false;
    }
  return AfficherMessageDonnees(base->Contexte(), TraduireOuCle("FicEtatRequeteSuppressionPeriode"), bpQuestion,
                                bpOuiNon) == bpReponseOui;
}

void TBornesPeriodes::DomaineDesPeriodesSurSuppressionPeriode(std::int32_t rang, std::int32_t semaine,
                                                              std::uint8_t direction) {
  (void)SupprimerLimite(rang, semaine, direction);
}

bool TBornesPeriodes::SupprimerLimite(std::int32_t rang, std::int32_t a, std::uint8_t direction) {
  TNetBase* base = Base();
  const std::uint32_t c = Regles.Page.CalendrierDeRang(base, rang);
  const std::uint32_t deA = PeriodeDeSemaine(c, a), deAvant = PeriodeDeSemaine(c, a - 1);
  if (c == 0 || deA == 0 || deAvant == 0 || deA == deAvant) return false;
  // A direction other than 1 is taken as 0.
  const bool versAvant = direction == 1;
  const std::uint32_t recevante = versAvant ? deAvant : deA, donneuse = versAvant ? deA : deAvant;
  const TDomBp dA = TPeriode::GetDomaine(base, donneuse), dB = TPeriode::GetDomaine(base, recevante);
  // Only the giving period's run that touches the boundary is handed over; its other runs stay
  // with it. With weeks 10 to 20 and 30 to 35, removing the boundary at week 10 in direction 1
  // hands over 10 to 20 and keeps 30 to 35.
  const auto plage = bpPlage(dA, versAvant ? a : a - 1);
  const TDomBp cedees = versAvant ? TDomBp::Intervalle(a, plage.second) : TDomBp::Intervalle(plage.first, a - 1);
  TMouvementLimite& m = Regles.Parametres.Periodes.MouvementLimite;
  // Here the first period is the giving one and the second the receiving one, whatever their order
  // in the year, unlike in a move. The values must follow the order of the structure's fields.
  m = TMouvementLimite{c, dA, dA - cedees, dB, dB | cedees, a, static_cast<std::uint8_t>(versAvant ? 1 : 0), 0};
  if (versAvant) {
    std::int32_t e = plage.second;
    while (e < DerniereSemaineAnnee && dB.Contient(e + 1)) ++e;
    // e has gone on through receiving weeks that follow the run. If weeks 10 to 20 go to a period
    // on 1 to 9 and 21 to 25, e is 25 and the count is 15.
    m.NombreSemaines = e - a;
  } else {
    std::int32_t s = plage.first;
    while (s > 1 && dB.Contient(s - 1)) --s;
    // Mirror case, counted back from the boundary: weeks 5 to 9 handed to the period at week 10
    // give 10 - 5 = 5, or more when the receiving period also holds the weeks just before 5.
    m.NombreSemaines = a - s;
  }
  const bool videe = m.PremiereApres.EstVide();
  if (!ConfirmerSuppressionLimite(rang, videe ? donneuse : 0, recevante, donneuse)) return false;
  // When the calendar has only two rows and one is emptied, no boundary is left. The receiving
  // period is then taken out as well, which brings the calendar back to where a first cut starts
  // from.
  const bool sansRecevante = videe && bpLignes(base, c) == 2;
  const std::uint32_t autre = Regles.Page.CalendrierDeRang(base, rang == 1 ? 2 : 1);
  // Read before the transaction, because the orders below rename or remove these periods and the
  // names are needed to put them back.
  const std::string nomA = bpNom(base, donneuse), nomB = bpNom(base, recevante);
  const bool fait = EssayerDansTransaction(base, [&] {
    // The giving period, then the receiving one.
    if (videe ? !bpRetirer(base, donneuse, c) : !bpSemainesSeparees(base, donneuse, autre, m.PremiereApres, true))
      return false;
    if (sansRecevante) {
      std::uint32_t copie = 0;
      // Separating before the removal leaves the other calendar its own copy, which then takes the
      // name.
      if (!EtapePeriode(base,
                        [&](TResultatParCode** r) { return SeparerPeriodePartagee(base, recevante, autre, copie, r); }) ||
          !bpRetirer(base, recevante, c))
        return false;
      if (copie != 0 &&
          !EtapePeriode(base, [&](TResultatParCode** r) { return ModifierLibellePeriodeNumero(base, copie, nomB, r); }))
        return false;
    } else if (!bpSemainesSeparees(base, recevante, autre, m.SecondeApres, true)) {
      return false;
    }
    // The carry-over, the periods back in their old weeks under temporary names.
    std::uint32_t tempA = 0, tempB = 0;
    // A period already taken out can't simply be renamed, so a temporary one is created on its old
    // weeks. Its number is kept in tempA or tempB for its removal after the carry-over.
    if (sansRecevante ? !bpCreerTemporaire(base, "_" + nomB + "Supprimee2", dB, c, tempB)
                      : !bpNommerEtSemaines(base, recevante, "_" + nomB, dB, false))
      return false;
    if (videe ? !bpCreerTemporaire(base, "_" + (sansRecevante ? std::string() : nomB) + "Supprimee", dA, c, tempA)
              : !bpNommerEtSemaines(base, donneuse, "_" + nomA, dA, false))
      return false;
    if (!ReporterLimite()) return false;
    // Ends the temporary state: created periods are taken out, kept ones get their new weeks and
    // then their real names.
    if (videe ? !bpRetirer(base, tempA, c) : !bpNommerEtSemaines(base, donneuse, nomA, m.PremiereApres, true))
      return false;
    if (sansRecevante ? !bpRetirer(base, tempB, c) : !bpNommerEtSemaines(base, recevante, nomB, m.SecondeApres, true))
      return false;
    // With the giving period gone, normal teaching courses that meet the receiving period's old
    // weeks are given the alternation that fits them. Answering false here undoes the whole
    // removal.
    if (videe && !RecalculerAlternancesCours(base, dB, c, true)) {
      (void)AfficherMessageDonnees(base->Contexte(), TraduireOuCle("FicParametreEtablissementPeriodesCoursNonReportes"));
      return false;
    }
    return true;
  });
  if (fait) {
    TDomaineAffiche& affiche = DomaineAffiche(Regles.Contexte, base->GetNumero());
    // The period shown may be one of those removed. The display then goes to the receiving period,
    // or to the whole year when that one is gone too.
    if (!TPeriode::Existe(base, affiche.PeriodeCourante)) {
      affiche.PeriodeCourante =
          TPeriode::Existe(base, recevante) ? recevante : TPeriode::NumeroAnneeComplete(base);
      affiche.Domaine = TPeriode::GetDomaine(base, affiche.PeriodeCourante);
      CalculerDomainesDesCalendriers(Regles.Contexte, base->GetNumero());
      Regles.Parametres.Periodes.CalendrierChange = true;
    }
  }
  CalculerParametresEvaluation(base);
  return fait;
}

}  // namespace brevanor
