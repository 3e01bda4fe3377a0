/*
 * Extracts the meetings of one session and supplies the lists and row texts from which its
 * resources are chosen. The sheet holds the chosen resources and the grid the painted minutes;
 * both are filled before the base class's Executer is called. The walk takes a copy of the meeting
 * order, loads each record into Lue, and every test then reads Lue, so nothing may be judged
 * before Lire has run. Marks go back through the source.
 */
#include "ui/coursedialogs/extractions/models/ExtractionRencontres.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "engine/models/ModeleRencontres.h"
#include "model/courses/Eleves.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/courses/Classes.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "ui/coursedialogs/models/ChangementClasse.h"

namespace brevanor {

namespace {

// Index handed to the table walks to get name order; index 0 is used below where another order is
// needed.
constexpr std::int32_t erIndexNom = 3;

// The records of a table in the order of its name index.
std::vector<std::uint32_t> erParNom(TNetGenre* table) {
  // Positions count from 1, and a position that yields record 0 is skipped, so the result never
  // holds 0. A missing table gives an empty list.
  std::vector<std::uint32_t> n;
  if (table == nullptr) return n;
  const std::uint32_t nombre = TypeQo::NombreArticles(table->Curseur());
  for (std::uint32_t p = 1; p <= nombre; ++p)
    if (const std::uint32_t r = TypeQo::ArticleALaPosition(table->Curseur(), p, erIndexNom); r != 0) n.push_back(r);
  return n;
}

bool erCodesMatieres(TNetBase* base) {
  // A base of another kind, or a null one, fails the cast and simply shows subjects without codes.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return zok != nullptr && LireChamp<ChampAvecCodeMatiere>(zok->Infos());
}

}  // namespace

// ---- The resources of an open base

std::vector<std::uint32_t> TSourceRessourcesRencontresBase::ElementsOfferts(std::uint8_t liste) {
  std::vector<std::uint32_t> n;
  switch (liste) {
    case ListeRencontreMatieres: {
      const std::uint32_t vide = TMatiere::NumeroVide(Base);
      TMatiere::PourChaque(Base, erIndexNom, [&](std::uint32_t m, const TypeMatiere&) {
        if (m != vide) n.push_back(m);
        return false;
      });
      return n;
    }
    case ListeRencontreProfesseurs: {
      // The first two records of the teachers' table are not teachers one meets.
      TNetGenre* t = TableRessources(Base, 0);
      // The two excluded records are found by their position in index 0 but removed by number,
      // because name order can place them anywhere in the list.
      n = erParNom(t);
      if (t == nullptr) return n;
      for (std::uint32_t p = 1; p <= 2; ++p)
        if (const std::uint32_t r = TypeQo::ArticleALaPosition(t->Curseur(), p, 0); r != 0)
          n.erase(std::remove(n.begin(), n.end(), r), n.end());
      return n;
    }
    case ListeRencontreEleves: return erParNom(TEleve::Table(Base));
    case ListeRencontreResponsables: return erParNom(TAccesResponsables::Table(Base));
    case ListeRencontreSalles: {
      n = erParNom(TableRessources(Base, 4));
      const std::uint32_t vide = NumeroRessourceVide(Base, 4);
      n.erase(std::remove(n.begin(), n.end(), vide), n.end());
      return n;
    }
    default: return n;
  }
}

std::string TSourceRessourcesRencontresBase::TexteElement(std::uint8_t liste, std::uint32_t element) {
  switch (liste) {
    case ListeRencontreMatieres:
      // With codes shown, a subject of code MA and label Maths reads "MA - Maths"; otherwise just
      // "Maths".
      return erCodesMatieres(Base) ? TMatiere::GetCode(Base, element) + " - " + TMatiere::LibelleDe(Base, element)
                                   : TMatiere::LibelleDe(Base, element);
    case ListeRencontreProfesseurs: return TAccesProfesseurs::GetNom(Base, element);
    case ListeRencontreEleves: {
      TypeEleve e;
      if (!TEleve::LireArticle(Base, element, e)) return {};
      std::string t = NomAfficheEleve(LireTexteCourt(&e.Nom), LireTexteCourt(&e.Prenom));
      // Class 0 means the student has none, and the parentheses are then left out.
      if (const std::uint32_t c = TRelationRessourceEleve::ClasseDEleve(Base, element); c != 0)
        t += " (" + TAccesClasses::GetNom(Base, c) + ")";
      return t;
    }
    case ListeRencontreResponsables: {
      TypeResponsable r;
      if (!TAccesResponsables::LireArticle(Base, element, r)) return {};
      return LireTexteCourt(&r.Nom) + " " + LireTexteCourt(&r.Prenoms);
    }
    case ListeRencontreSalles: return TAccesSalles::GetNom(Base, element);
    default: return {};
  }
}

// ---- The meeting sheet

void TypeFicheRencontre::Preparer() {
  for (auto& l : Listes) l.clear();
}

bool TypeFicheRencontre::Ajouter(std::uint8_t liste, std::uint32_t ressource) {
  // Refusing 0 keeps it free to mean "no row" in Ligne, and stops a row from matching a meeting
  // whose field is 0.
  if (liste >= NombreListesRencontre || ressource == 0) return false;
  std::vector<std::uint32_t>& l = Listes[liste];
  if (std::find(l.begin(), l.end(), ressource) != l.end()) return false;
  l.push_back(ressource);
  return true;
}

bool TypeFicheRencontre::Enlever(std::uint8_t liste, std::uint32_t ressource) {
  if (liste >= NombreListesRencontre) return false;
  std::vector<std::uint32_t>& l = Listes[liste];
  const auto i = std::find(l.begin(), l.end(), ressource);
  if (i == l.end()) return false;
  // Erasing keeps the order of the others, so rows after the removed one move up by one position.
  l.erase(i);
  return true;
}

std::uint32_t TypeFicheRencontre::Nombre(std::uint8_t liste) const {
  return liste < NombreListesRencontre ? static_cast<std::uint32_t>(Listes[liste].size()) : 0;
}

std::uint32_t TypeFicheRencontre::Total() const {
  std::uint32_t n = 0;
  for (const auto& l : Listes) n += static_cast<std::uint32_t>(l.size());
  return n;
}

std::uint32_t TypeFicheRencontre::Ligne(std::uint8_t liste, std::uint32_t position) const {
  // Position 0 is the empty row and answers 0; position 1 is the first resource, stored at index
  // 0.
  if (liste >= NombreListesRencontre || position == 0 || position > Listes[liste].size()) return 0;
  return Listes[liste][position - 1];
}

// ---- The extraction

namespace {
// The cast holds because the constructor registers each of these criteria with this object as
// owner.
const TRencontreExtraction& erCourante(TExtraction& e) { return static_cast<TExtractionRencontre&>(e).Courante(); }
bool erTestDuree(TExtraction& e, std::int32_t v) {
  // Widening to 64 bits keeps a negative value from equalling a huge unsigned duration, as -1 and
  // 4294967295 would in 32 bits.
  return static_cast<std::int64_t>(erCourante(e).Duree) == v;
}
// Criterion values are one above the wish levels: level 1 answers to value 2. An active criterion
// left at 0 therefore matches no meeting.
bool erTestVoeuProfesseur(TExtraction& e, std::int32_t v) { return erCourante(e).VoeuProfesseur + 1 == v; }
bool erTestVoeuResponsable(TExtraction& e, std::int32_t v) { return erCourante(e).VoeuResponsable + 1 == v; }
}  // namespace

TExtractionRencontre::TExtractionRencontre(ISourceExtractionRencontres& source, std::uint32_t session)
    : Source(source), NumeroSession(session) {
  Fiche.Preparer();
  AjouterCritere(CritereDuree, &erTestDuree, this);
  AjouterCritere(CritereDesiderataProfesseur, &erTestVoeuProfesseur, this);
  AjouterCritere(CritereDesiderataResponsable, &erTestVoeuResponsable, this);
}

// The verdict is delegated to the engine's own rule for wished meetings, so both wish levels must
// be copied over before asking.
bool TExtractionRencontre::PeutEtreMarquee(const TRencontreExtraction& r) {
  TRencontreComptee c;
  c.VoeuProfesseur = r.VoeuProfesseur;
  c.VoeuFamille = r.VoeuResponsable;
  return RencontreSouhaitee(c);
}

bool TExtractionRencontre::Lire() {
  // Number 0 ends the walk, which is also what a position past the end gives.
  Numero = Position < Ordre.size() ? Ordre[Position] : 0;
  if (Numero == 0) return false;
  Lue = TRencontreExtraction{};
  // A failed read does not stop the walk: LueValide turns false and EstCandidat skips the meeting.
  // Resetting Lue first keeps the previous meeting's values from lingering.
  LueValide = Source.LireRencontre(Numero, Lue);
  return true;
}

bool TExtractionRencontre::AllerAuPremier() {
  Ordre = Source.Rencontres();
  Position = 0;
  return Lire();
}

bool TExtractionRencontre::AllerAuSuivant() {
  if (Position < Ordre.size()) ++Position;
  return Lire();
}

void TExtractionRencontre::Marquer(bool marque) {
  // Refusing leaves the stored mark as it stands, while clearing a mark is always let through.
  if (marque && !PeutEtreMarquee(Lue)) return;
  Source.EcrireMarqueRencontre(Numero, marque);
  Lue.Extraite = marque;
}

bool TExtractionRencontre::AvecPlacesPeintes() {
  // Other bits in a minute's cell do not count. With no minute painted, the base class skips
  // SatisfaitPlaces, so meetings without a place can still match.
  return std::any_of(Grille.begin(), Grille.end(), [](std::uint32_t c) { return (c & MarquePlacesRencontre) != 0; });
}

// With states 3 and 4 wanted the mask is 24: state 3 gives 24 >> 3 = 3, whose low bit is set,
// while state 2 gives 6 and fails. States above 7 have no bit in the mask.
bool TExtractionRencontre::SatisfaitEtats(std::uint8_t etats) { return Lue.Etat <= 7 && ((etats >> Lue.Etat) & 1) != 0; }

bool TExtractionRencontre::LigneSatisfaite(std::uint8_t liste, std::uint32_t ressource) {
  switch (liste) {
    case ListeRencontreMatieres: return Lue.Matiere == ressource;
    case ListeRencontreProfesseurs: return Lue.Professeur == ressource;
    case ListeRencontreEleves: return Lue.Eleve == ressource;
    case ListeRencontreResponsables:
      return std::find(Lue.Responsables.begin(), Lue.Responsables.end(), ressource) != Lue.Responsables.end();
    // The room is not in the meeting record; it comes from the teacher's room in this session. A
    // teacher without a room gives 0, which no row can hold.
    case ListeRencontreSalles: return Source.SalleEnSession(NumeroSession, Lue.Professeur) == ressource;
    default: return false;
  }
}

bool TExtractionRencontre::SatisfaitRessources(bool toutes) {
  // An empty sheet sets no condition, so it must be answered before the any-row mode, which would
  // otherwise reject every meeting.
  if (Fiche.Total() == 0) return true;
  if (!toutes) return Fiche.PourChaque([this](std::uint8_t l, std::uint32_t r) { return LigneSatisfaite(l, r); });
  // Every teacher, student, guardian and room row is met; the subject rows are alternatives,
  // one of which must be met when there are some.
  const bool autreManquee = Fiche.PourChaque([this](std::uint8_t l, std::uint32_t r) {
    // The visit looks for a failure here, so true means a required row was missed. Two different
    // students can never both be met, since a meeting has one student, whereas two guardians can
    // be.
    return l != ListeRencontreMatieres && !LigneSatisfaite(l, r);
  });
  if (autreManquee) return false;
  const std::uint32_t matieres = Fiche.Nombre(ListeRencontreMatieres);
  if (matieres == 0) return true;
  const auto& m = Fiche.Liste(ListeRencontreMatieres);
  return std::find(m.begin(), m.end(), Lue.Matiere) != m.end();
}

bool TExtractionRencontre::SatisfaitPlaces() {
  // Unplaced meetings start at 1440, so this test drops them and also keeps the grid index in
  // range.
  if (Lue.Debut >= MinutesParJourRencontre) return false;
  // A meeting that ends after midnight is read up to the day's last minute.
  const auto fin = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(std::uint64_t{Lue.Debut} + Lue.Duree, MinutesParJourRencontre));
  // One painted minute is enough, and the end is exclusive: start 600 with duration 15 reads 600
  // to 614. Start 1430 with duration 30 stops at 1439. A duration of 0 reads nothing and does not
  // match.
  for (std::uint32_t m = Lue.Debut; m < fin; ++m)
    if ((Grille[m] & MarquePlacesRencontre) != 0) return true;
  return false;
}

}  // namespace brevanor
