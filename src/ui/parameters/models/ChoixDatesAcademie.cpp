/*
 * Reacts to the user's choices, then applies them to the base in one transaction. Afficher,
 * ChoisirAcademie, CocherFeriesNationaux and Cocher all end in MettreAJour, which unticks what the
 * zone cannot offer and sets ValiderActif. Valider then reads the same fields: it writes the
 * academy name, loads the holidays, asks about existing days off, moves the year, deletes the old
 * days off and creates the new ones. That order matters, since each step relies on the state left
 * by the one before, and a false returned on the way abandons the whole transaction.
 */
#include "ui/parameters/models/ChoixDatesAcademie.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "kernel/Traduire.h"
#include "model/establishment/AdaptationAnnee.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"
#include "model/reference/year/Academies.h"
#include "model/reference/year/ChangementDatesAnnee.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/SemaineScolaire.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetDonnee.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr std::uint8_t cdaQuestion = 1;
constexpr std::uint8_t cdaOui = 1, cdaNon = 2, cdaAnnuler = 4;
constexpr std::int32_t cdaReponseOui = 6, cdaReponseNon = 7;
constexpr std::size_t cdaLongueurNom = 30;

// A refused order: its text shown; false.
bool cdaRefus(TContexteApplication& contexte, TResultatParCode* resultat) {
  (void)AfficherMessageDonnees(&contexte, resultat != nullptr ? resultat->Message() : std::string());
  // The result is released here, after its text has been read, so a caller must not use the
  // pointer again once it has returned cdaRefus.
  Liberer(resultat);
  return false;
}

// The academy's name (30 characters at most) into every establishment of the base.
bool cdaEcrire(TContexteApplication& contexte, TNetBase* base, const std::string& nom) {
  // The numbers are gathered first and the orders run afterwards, so the table is not being
  // modified while it is enumerated.
  std::vector<std::uint32_t> etablissements;
  (void)TEtablissement::PourChaque(base, 0, [&](std::uint32_t n) {
    etablissements.push_back(n);
    return false;
  });
  TNetGenre* table = TEtablissement::Table(base);
  for (const std::uint32_t n : etablissements) {
    TOrdreDBReseauModal* o = CreerOrdreGenre(GenreEtablissement, "TOrdreModifierAcademieEtablissement", table, 0);
    if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(n);
    if (o != nullptr) o->SetChaine(0, platform::PremiersCaracteres(nom, cdaLongueurNom));
    TResultatParCode* r = nullptr;
    if (!ExecuterOrdreGenre(o, &r)) return cdaRefus(contexte, r);
    Liberer(r);
  }
  return true;
}

}  // namespace

TModeleChoixDatesAcademie::TModeleChoixDatesAcademie(TContexteApplication& contexte, TSourceVacancesScolaires source)
    : Contexte(contexte), Source(source ? std::move(source) : SourceVacancesFichier()) {}

std::uint8_t TModeleChoixDatesAcademie::Zone() const { return ZoneAcademie(Academie); }

bool TModeleChoixDatesAcademie::VacancesDisponibles() const {
  return VacancesDisponiblesPourZone(Contexte, Source, Zone());
}

void TModeleChoixDatesAcademie::Afficher() {
  Academie = NumeroAcademiePrincipale(Contexte.BaseCourante());
  MettreAJour();
}

void TModeleChoixDatesAcademie::MettreAJour() {
  // Boxes are cleared here but never ticked again: moving to an academy without holidays and back
  // to one that has them leaves the three boxes unticked.
  if (!VacancesDisponibles()) DebutAnnee = FinAnnee = VacancesZone = false;
  const bool avecVacances = DebutAnnee || FinAnnee || VacancesZone;
  // A ticked holiday box with academy 0 keeps validation disabled even when the national holidays
  // box is ticked; that box counts alone only when the other three are clear.
  ValiderActif = (avecVacances && Academie != 0) || (!avecVacances && FeriesNationaux);
}

void TModeleChoixDatesAcademie::ChoisirAcademie(std::uint32_t academie) {
  // A number above NombreAcademies is treated as no academy, which keeps the field within the
  // range the lookups expect.
  Academie = academie <= NombreAcademies ? academie : 0;
  MettreAJour();
}

void TModeleChoixDatesAcademie::CocherFeriesNationaux(bool coche) {
  FeriesNationaux = coche;
  MettreAJour();
}

void TModeleChoixDatesAcademie::Cocher(CaseDatesAcademie boite, bool coche) {
  // A reference to the member itself, so both the tick and its withdrawal below act on the model's
  // field.
  bool& valeur = boite == CaseDatesAcademie::DebutAnnee ? DebutAnnee
                 : boite == CaseDatesAcademie::FinAnnee ? FinAnnee
                                                        : VacancesZone;
  valeur = coche;
  if (coche && !VacancesDisponibles()) {
    valeur = false;
    (void)AfficherMessageDonnees(&Contexte, TraduireOuCle(boite == CaseDatesAcademie::VacancesZone
                                                              ? "FicChoixDatesAcademieVacancesNonDisponibles"
                                                              : "FicChoixDatesAcademieDateDebutAnneeNonDisponibles"));
  }
  MettreAJour();
}

TModeleChoixDatesAcademie::TDatesAnnee TModeleChoixDatesAcademie::NouvellesDates(
    const TypeTableauVacancesScolaires& vacances, std::uint8_t zone, std::int32_t annee, double premier, double dernier,
    bool debut, bool fin, std::int32_t premierJourSemaine) {
  TDatesAnnee d{premier, dernier};
  if (vacances.empty()) return d;
  const bool civile = ZoneAnneeCivile(zone);
  // A year may span at most 364 days, both ends included, which is 52 whole weeks. With first day
  // 1000, a last day of 1364 is too long and becomes 1000 + 363 = 1363; a last day before the
  // first is corrected the same way.
  const auto longue = [&d] { return d.Dernier < d.Premier || d.Dernier - d.Premier >= 364; };
  if (debut) {
    const double reference = civile ? platform::EncoderDate(annee, 1, 1) : platform::EncoderDate(annee, 8, 1);
    // The summer break is recognised as the holiday strictly enclosing the reference day, 1 August
    // or 1 January for a calendar-year zone. For 2024, a break from 6 July to 2 September encloses
    // 1 August 2024, so the first day comes from the week of 2 September. If no holiday encloses
    // it, the first day stays as it was.
    for (const TypeVacancesScolaires& v : vacances)
      if (v.Debut < reference && v.Fin > reference) d.Premier = DebutDeSemaine(v.Fin, premierJourSemaine);
    // The other end moves only when its own box is clear; when both are ticked, each end comes
    // from its own holiday.
    if (!fin && longue()) d.Dernier = d.Premier + 363;
  }
  if (fin) {
    // The closing break is sought at the end of the same school year: for 2024, around 31 July
    // 2025, and the last day comes from the week in which that break starts.
    const double reference = civile ? platform::EncoderDate(annee, 12, 31) : platform::EncoderDate(annee + 1, 7, 31);
    for (const TypeVacancesScolaires& v : vacances)
      if (v.Debut < reference && v.Fin > reference) d.Dernier = FinDeSemaine(v.Debut, premierJourSemaine);
    if (!debut && longue()) d.Premier = d.Dernier - 363;
  }
  return d;
}

bool TModeleChoixDatesAcademie::Valider() {
  TNetBase* base = Contexte.BaseCourante();
  if (base == nullptr) return false;
  Resultat = false;
  bool resultat = false;
  const bool fait = EssayerDansTransaction(base, [&] {
    const TGrilleSemaine grille = GrilleCourante(Contexte);
    const double premier = grille.DebutAnnee, dernier = grille.FinAnnee;
    TypeTableauVacancesScolaires vacances;
    std::int32_t annee = 0;
    const std::uint8_t zone = Zone();
    // The qualifier is needed because the member Academie hides the function of that name. When no
    // academy is found, vacances stays empty, so the question, the year change and the zone's
    // holidays are all skipped.
    if (const TypeAcademie* a = brevanor::Academie(Academie)) {
      annee = AnneeScolaireDesVacances(zone, premier, dernier);
      if (!cdaEcrire(Contexte, base, a->Nom)) return false;
      vacances = Source(annee, zone);
    }
    // No is the default, so existing days off are kept when the question is not asked.
    std::int32_t reponse = cdaReponseNon;
    if (!vacances.empty() && NombreJoursFeries(base) > 0) {
      reponse = AfficherMessageDonnees(&Contexte, TraduireOuCle("FicChoixDatesAcademieZoKRecalculeLesJoursFeries"),
                                       cdaQuestion, cdaOui | cdaNon | cdaAnnuler);
      // An answer other than yes or no gives up the transaction, including the academy name
      // already written above.
      if (reponse != cdaReponseOui && reponse != cdaReponseNon) return false;
    }
    if (!vacances.empty() && (DebutAnnee || FinAnnee)) {
      const TDatesAnnee d = NouvellesDates(vacances, zone, annee, premier, dernier, DebutAnnee, FinAnnee,
                                           static_cast<std::int32_t>(grille.PremierJourSemaine));
      if (d.Premier != premier || d.Dernier != dernier) {
        IChangementDatesAnnee* changement = ChangementDatesAnnee(Contexte, base->GetNumero());
        if (changement == nullptr) {
          (void)AfficherMessageDonnees(&Contexte, TraduireOuCle("FicChoixDatesAcademieChangementDatesIndisponible"));
          return false;
        }
        if (!changement->ChangerDatesAnnee(premier, dernier, d.Premier, d.Dernier)) return false;
        resultat = true;
      }
    }
    // Deletion has to precede the two creation steps below, otherwise it would remove the days off
    // they add.
    if (reponse == cdaReponseOui) {
      TResultatParCode* r = nullptr;
      if (!ExecuterOrdreGenre(OrdreJourFerie(base, "TOrdreSupprimerTousLesJoursFeries", 0), &r))
        return cdaRefus(Contexte, r);
      Liberer(r);
    }
    if (FeriesNationaux) (void)ProposerCalculJoursFeries(base, vacances.empty(), false);
    if (!vacances.empty() && VacancesZone) {
      // The days strictly inside each holiday, within the year as it now stands: one stretch
      // per holiday (a day off joins the days off it touches).
      const TGrilleSemaine annee2 = GrilleCourante(Contexte);
      const double debutAnnee = std::trunc(annee2.DebutAnnee), finAnnee = std::trunc(annee2.FinAnnee);
      // The work runs inside a callback that returns nothing, so failure is carried out through
      // these two variables and turned into a refusal after the callback ends.
      TResultatParCode* refus = nullptr;
      bool cree = true;
      ExecuterAvecPatienceDonnees(&Contexte, TraduireOuCle("FicChoixDatesAcademieTitre"), [&] {
        for (const TypeVacancesScolaires& v : vacances) {
          // A holiday from 100 to 110 gives days off 101 to 109; one from 100 to 101 has no day
          // strictly inside and is skipped. The stretch also stops at the day before finAnnee.
          const double du = std::max(std::trunc(v.Debut) + 1, debutAnnee);
          const double au = std::min(std::trunc(v.Fin) - 1, finAnnee - 1);
          if (du > au) continue;
          cree = CreerJourFerieSansAmenagements(base, du, au, &refus);
          if (!cree) return;
          Liberer(refus);
          refus = nullptr;
        }
      });
      if (!cree) return cdaRefus(Contexte, refus);
    }
    return true;
  });
  // The change of dates is reported only if the transaction as a whole succeeded, since a later
  // refusal undoes it.
  Resultat = fait && resultat;
  return fait;
}

}  // namespace brevanor
