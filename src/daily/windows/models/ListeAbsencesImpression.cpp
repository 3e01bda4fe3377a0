// The list of absences and the detail lines as the prints read them.
#include "daily/windows/models/ListeAbsencesImpression.h"

#include <cmath>
#include <map>

#include "daily/notheld/CausesCoursNonAssures.h"

namespace brevanor {

namespace {

// Flattens the absence table into the rows a print reads: each absence followed by its course
// rows, with texts made and durations in minutes. Settings and resources are stored first and
// ConstruireLignes then recalculates the content; without that call, Lignes converts the content
// as it stands. LignesImp and Positions run in parallel, so Trier can find a converted row again
// by its table position. Durations are fractions of a day, so 1/24 becomes 60, and they are
// rounded because a plain cast could turn 59.9999 into 59.
std::int32_t laiMinutes(TDuree d) { return static_cast<std::int32_t>(std::lround(d.Valeur() * 24 * 60)); }

}  // namespace

// ---- Detail lines

TDetailCoursPourImpression::TDetailCoursPourImpression(TNetBase* base, std::uint8_t formatProfesseur,
                                                       std::uint8_t formatPartie)
    : Detail(base) {
  Detail.SetFormatNomProfesseur(formatProfesseur);
  Detail.SetFormatNomPartie(formatPartie);
}

void TDetailCoursPourImpression::AjouterCours(std::int32_t ligne, const std::vector<std::uint32_t>& cours,
                                              std::pair<std::uint8_t, std::uint32_t>) {
  // A substitute lies on one week: its own week is the line's.
  Detail.AjouterCours(1, static_cast<std::uint32_t>(ligne), cours, 0);
}

std::int32_t TDetailCoursPourImpression::NombreLignes(std::int32_t ligne) const {
  return static_cast<std::int32_t>(Detail.NombreLignes(static_cast<std::uint32_t>(ligne)));
}

TLigneDetailCours TDetailCoursPourImpression::Ligne(std::int32_t ligne, std::int32_t k) const {
  TypeLigneDetailCoursNonAssures l;
  TLigneDetailCours r;
  // Lines count from 1. The test on k comes before the cast, which would turn -1 into a huge
  // unsigned number. A line that cannot be read gives an empty one.
  if (k < 1 || !Detail.LireLigne(static_cast<std::uint32_t>(ligne), static_cast<std::uint32_t>(k), l)) return r;
  r.Place = Detail.TexteDateDetail(l);
  r.Duree = Detail.TexteDureeDetail(l);
  r.Matiere = Detail.TexteMatiereComplet(l);
  r.Professeurs = Detail.TexteProfesseursComplet(l);
  r.Classes = Detail.TexteClassesComplet(l);
  r.Salles = Detail.TexteSallesComplet(l);
  return r;
}

// ---- The list

TListeAbsencesPourImpression::TListeAbsencesPourImpression(TInfosAffichageListeAbsences& infos) : Infos(&infos) {}

// Propre is declared before Infos in the class, so it is already built when Infos takes its
// pointer. Swapping the two members would leave Infos reading an unset pointer.
TListeAbsencesPourImpression::TListeAbsencesPourImpression(TNetBase* base)
    : Propre(std::make_unique<TInfosAffichageListeAbsences>(base)), Infos(Propre.get()) {}

// The new model has its own content on the same base, so calculating it leaves the display's rows
// alone. Settings are copied but resources are not: DefinirRessources and ConstruireLignes must
// follow before it has rows.
std::unique_ptr<IInfosAffichageListeAbsences> TListeAbsencesPourImpression::NouveauModele() const {
  auto m = std::make_unique<TListeAbsencesPourImpression>(Infos->Base());
  m->DefinirReglages(Reglages());
  return m;
}

TReglagesListeAbsences TListeAbsencesPourImpression::Reglages() const {
  TReglagesListeAbsences r;
  r.FusionAdministratifAccompagnement = Infos->Cumuler;
  r.ListeClasses = Infos->Mode == 1;
  r.AvecPartiesDeClasse = Infos->AvecParties;
  r.PremiereDate = Infos->DateDebut;
  r.DerniereDate = Infos->DateFin;
  r.Tri = Infos->ColonneTri;
  return r;
}

// The dates are written straight into the content, since SetPeriode would also clear its
// selection. Over a display's content these settings change the display's own object. Rows
// calculated earlier stay until ConstruireLignes.
void TListeAbsencesPourImpression::DefinirReglages(const TReglagesListeAbsences& r) {
  Infos->SetCumuler(r.FusionAdministratifAccompagnement);
  Infos->SetMode(r.ListeClasses ? 1 : 0);
  Infos->SetAvecParties(r.AvecPartiesDeClasse);
  Infos->DateDebut = r.PremiereDate;
  Infos->DateFin = r.DerniereDate;
  Infos->SetColonneTri(static_cast<std::uint8_t>(r.Tri));
}

void TListeAbsencesPourImpression::Vider() {
  Infos->Vider();
  LignesImp.clear();
  Positions.clear();
  // Marked as built so that Lignes returns the empty list instead of converting the table again.
  // Ressources is kept, so ConstruireLignes can refill it.
  Construites = true;
}

void TListeAbsencesPourImpression::DefinirRessources(const std::set<std::pair<std::uint8_t, std::uint32_t>>& r) {
  Ressources = r;
}

void TListeAbsencesPourImpression::ConstruireLignes() {
  // Calculer empties and refills the content itself, a display's included when the model was made
  // over one.
  Infos->Calculer(Ressources, Infos->AvecParties);
  LignesImp.clear();
  Positions = OrdreGroupes();
  for (const std::uint32_t p : Positions) LignesImp.push_back(Convertir(*Infos->Lignes().Article(p)));
  Construites = true;
}

// Walks the display order for the absences and the group order for what lies under each. The
// display order alone would not do, as it puts hidden course rows after every visible row. With
// absences at positions 1 and 4, courses 2 and 3 under absence 1, and absence 4 sorted first, the
// result is 4, 1, 2, 3.
std::vector<std::uint32_t> TListeAbsencesPourImpression::OrdreGroupes() const {
  std::vector<std::uint32_t> r;
  const TAffichageListeAbsence& table = Infos->Lignes();
  const auto& affichage = *table.IndexAffichage;
  const auto& groupes = *table.IndexGroupes;
  for (std::uint32_t k = 1; k <= affichage.Nombre(); ++k) {
    const std::uint32_t p = affichage.NumeroALaPosition(k);
    const TypeAffichageListeAbsence* l = table.Article(p);
    if (l == nullptr || l->Niveau != 0) continue;
    r.push_back(p);
    for (std::uint32_t g = groupes.PositionDeNumero(p) + 1; g <= groupes.Nombre(); ++g) {
      const std::uint32_t q = groupes.NumeroALaPosition(g);
      const TypeAffichageListeAbsence* c = table.Article(q);
      // Level 0 comes first in its group, so the next level 0 row marks the end of this one.
      if (c == nullptr || c->Niveau == 0) break;
      r.push_back(q);
    }
  }
  return r;
}

TLigneAffichageAbsence TListeAbsencesPourImpression::Convertir(const TypeAffichageListeAbsence& l) const {
  TLigneAffichageAbsence r;
  r.Niveau = l.Niveau;
  r.Visible = l.Visible;
  r.Deploye = l.Deploye;
  r.CoEnseignement = l.CoEnseignement;
  r.GenreMotif = l.Statut;
  r.Ressource = TexteNomListeAbsence(l);
  r.Motif = l.LibelleMotif;
  r.CouleurMotif = static_cast<TColor>(l.CouleurMotif);
  r.Dates = TexteDatesListeAbsence(Infos->Base(), l);
  for (std::size_t k = 0; k < NombreStatutsAbsence; ++k) r.Heures[k] = laiMinutes(l.DureesParStatut[k]);
  r.MinutesRemplacees = laiMinutes(l.DureeRemplacement);
  if (l.Niveau == 1) {
    r.Cours = l.Substituts.VersTableauDynamique();
    r.RessourceCours = {l.Genre, l.Ressource};
    // Issues of one kind are merged into one result, their texts joined by ", ". A kind whose
    // issues have no text still gives a result with its label, because present is set before the
    // text is tested.
    for (std::uint8_t g = IC_Remplacement; g <= IC_AutreModif; ++g) {
      TResultatCoursAbsence resultat;
      bool present = false;
      for (std::int32_t i = 0; i < l.Issues.Nombre(); ++i) {
        if (l.Issues[i].Genre != g) continue;
        present = true;
        if (l.Issues[i].Texte.empty()) continue;
        if (!resultat.Texte.empty()) resultat.Texte += ", ";
        resultat.Texte += l.Issues[i].Texte;
      }
      if (!present) continue;
      resultat.Genre = g;
      resultat.Libelle = LibelleIssueCoursNonAssure(g);
      r.Resultats.push_back(resultat);
    }
  }
  return r;
}

std::vector<TLigneAffichageAbsence>& TListeAbsencesPourImpression::Lignes() {
  // Over a display's content, its rows as they now stand.
  if (!Construites) {
    // Until ConstruireLignes or Vider has run, each call converts the table again. Flags set on
    // the returned rows are then lost at the next call, and references to them no longer hold.
    LignesImp.clear();
    Positions = OrdreGroupes();
    for (const std::uint32_t p : Positions) LignesImp.push_back(Convertir(*Infos->Lignes().Article(p)));
  }
  return LignesImp;
}

const std::vector<TLigneAffichageAbsence>& TListeAbsencesPourImpression::Lignes() const {
  // Reading may have to refill LignesImp and Positions, hence the passage through the version that
  // is not const.
  return const_cast<TListeAbsencesPourImpression*>(this)->Lignes();
}

TTotauxListeAbsences TListeAbsencesPourImpression::Totaux() const {
  TTotauxListeAbsences t;
  // Totals are rounded from the content's own sums, so they may differ by a minute or so from the
  // sum of the rounded rows.
  for (std::size_t k = 0; k < NombreStatutsAbsence; ++k) t.Heures[k] = laiMinutes(Infos->TotauxParStatut[k]);
  t.MinutesRemplacees = laiMinutes(Infos->TotalRemplacement);
  return t;
}

void TListeAbsencesPourImpression::Trier() {
  // The rows in the order of the sort column, each keeping its flags.
  Infos->SetColonneTri(Infos->ColonneTri);
  std::map<std::uint32_t, TLigneAffichageAbsence> parPosition;
  // Rows are set aside by table position before Positions is replaced, so flags the print has
  // changed survive the sort. A position with no earlier row is converted afresh.
  for (std::size_t i = 0; i < Positions.size() && i < LignesImp.size(); ++i) parPosition[Positions[i]] = LignesImp[i];
  Positions = OrdreGroupes();
  LignesImp.clear();
  for (const std::uint32_t p : Positions) {
    const auto it = parPosition.find(p);
    LignesImp.push_back(it != parPosition.end() ? it->second : Convertir(*Infos->Lignes().Article(p)));
  }
}

std::unique_ptr<IDetailCoursNonAssures> TListeAbsencesPourImpression::CreerDetailCours(std::uint8_t format,
                                                                                       std::uint8_t nomsParties) const {
  return std::make_unique<TDetailCoursPourImpression>(Infos->Base(), format, nomsParties);
}

}  // namespace brevanor
