/*
 * Turns the former delegate records into students and guardians flagged as delegates while a base
 * is read, and keeps the maps that lead from the old idents to those people. The after-read hooks
 * fill the maps, the after-declaration hooks empty them, and the lookups further down only read
 * them. The maps are kept in the application context under the base's number, so a participant can
 * be translated only after the delegate record it names has been read.
 */
#include "model/councils/DeleguesAnciens.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/Eleves.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/Responsables.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TEc = TypeEleveConseil;
using TPe = TypeParentDEleveConseil;

// The maps of a base, refilled while it is read.
struct TCorrespondancesDelegues {
  std::map<std::uint32_t, std::uint32_t> Eleves;        // former ident -> student
  std::map<std::uint32_t, std::uint32_t> Classes;       // student -> class
  std::map<std::uint32_t, std::uint32_t> Responsables;  // former ident -> guardian
};
using TDeleguesEtat = TEtatsParBase<TCorrespondancesDelegues>;
// Only the address of this constant is used, as the key under which the maps are kept in the
// context.
const char deleguesCle = 0;

// The hooks that fill the maps pass creer = true and get an entry made on first use; the lookups
// and the clearing hooks pass false, so asking about a base without maps creates nothing. Nullptr
// also stands for a null base or one without a context, and callers must test for it.
TCorrespondancesDelegues* deleguesCorrespondances(TNetBase* base, bool creer) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return creer ? &TDeleguesEtat::Obtenir(*base->Contexte(), &deleguesCle, base->GetNumero())
               : TDeleguesEtat::Trouver(*base->Contexte(), &deleguesCle, base->GetNumero());
}

// An absent map and an absent key give the same answer, 0, which no caller can tell apart. This
// works because 0 is never stored as a person: the hooks add an entry only for a non-zero number.
std::uint32_t deleguesLire(const std::map<std::uint32_t, std::uint32_t>* carte, std::uint32_t cle) {
  if (carte == nullptr) return 0;
  const auto i = carte->find(cle);
  return i != carte->end() ? i->second : 0;
}

// Student delegates: Ident 0, name 4 (31 bytes), 1 byte of padding, student 36, class 40.
enum : std::uint8_t { ecPosition, ecIdent, ecNom, ecEleve, ecClasse };
// The entries stand in the order of the enum above, because the keys and the tables of old offsets
// refer to a field by its rank. Position exists in memory only, hence SansReseau.
constexpr std::array ecChamps{
    ChampEntier("Position", offsetof(TEc, Position), SansReseau),
    ChampEntier("Ident", offsetof(TEc, Ident), 0),
    ChampTexte("Nom", offsetof(TEc, Nom), 4, LongueurNomDelegueAncien),
    ChampReference("Eleve", offsetof(TEc, Eleve), 36, "ELEVE", "Eleve référencé inexistant", 11),
    ChampReferenceObligatoire("Classe", offsetof(TEc, Classe), 40, "CLASSE", "Classe référencée inexistante", 11),
};
constexpr std::array<std::uint8_t, 2> ecCle3{ecClasse, ecNom};
constexpr std::array<std::uint8_t, 1> ecCle4{ecNom};
constexpr std::array<std::uint8_t, 1> ecCle5{ecEleve};
constexpr std::array ecIndex{TIndexGenre{3, ecCle3, true}, TIndexGenre{4, ecCle4, false},
                             TIndexGenre{5, ecCle5, false}};
// Before 11.0.5.0: 32 bytes, a name of 19 characters; before 14: 44 bytes.
constexpr std::array<std::int32_t, 5> ecAvant11050{-1, 0, 4, 24, 28};
// One offset per field in enum order, -1 for a field that the stored record lacks. With the full
// name the student follows at 4 + 31 + 1 = 36; with 19 characters it follows at 4 + 20 = 24, and
// the class at 28 closes the 32 bytes.
constexpr std::array<std::int32_t, 5> ecAvant14{-1, 0, 4, 36, 40};
constexpr std::array ecAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 32, .Decalages = ecAvant11050, .ReleaseBorne = 5,
                   .BorneDuNom = 11050, .NombresCompares = 4},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 44, .Decalages = ecAvant14, .NombresCompares = 1},
};

// Parent delegates: Ident 0, civility 4, name 8 (31 bytes), 1 byte of padding, guardian 40.
enum : std::uint8_t { pePosition, peIdent, peCivilite, peNom, peResponsable };
// Same rule as for the students: the order is that of the enum. The name takes bytes 8 to 38, the
// padding byte 39, and the guardian bytes 40 to 43, which makes the 44 bytes of the record.
constexpr std::array peChamps{
    ChampEntier("Position", offsetof(TPe, Position), SansReseau),
    ChampEntier("Ident", offsetof(TPe, Ident), 0),
    ChampReferenceObligatoire("Civilite", offsetof(TPe, Civilite), 4, "CIVILITE", "Civilite inexistante", 11),
    ChampTexte("Nom", offsetof(TPe, Nom), 8, LongueurNomDelegueAncien),
    ChampReference("Responsable", offsetof(TPe, Responsable), 40, "RESPONSABLE", "Responsable référencé inexistant",
                   11),
};
constexpr std::array<std::uint8_t, 2> peCle3{peNom, peResponsable};
constexpr std::array<std::uint8_t, 1> peCle4{peResponsable};
constexpr std::array peIndex{TIndexGenre{3, peCle3, true}, TIndexGenre{4, peCle4, false}};
// Before 11.0.5.0: 28 bytes, a name of 19 characters and no guardian; before 12: 40 bytes, no
// guardian; before 14: 44 bytes.
constexpr std::array<std::int32_t, 5> peAvant11050{-1, 0, 4, 8, -1};
// The offsets equal those of the 28-byte form; only the length of the name differs, 8 + 31 + 1 =
// 40 bytes against 8 + 20 = 28. The guardian is -1 in both, so these records go through the
// typed-in branch of peApresLecture.
constexpr std::array<std::int32_t, 5> peAvant12{-1, 0, 4, 8, -1};
constexpr std::array<std::int32_t, 5> peAvant14{-1, 0, 4, 8, 40};
constexpr std::array peAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 28, .Decalages = peAvant11050, .ReleaseBorne = 5,
                   .BorneDuNom = 11050, .NombresCompares = 4},
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 40, .Decalages = peAvant12, .BorneDuNom = 1200,
                   .NombresCompares = 1},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 44, .Decalages = peAvant14, .NombresCompares = 1},
};

// The name typed in: trimmed, cut at its first blank, the part before it the name.
void deleguesSeparer(const TTexteCourt<LongueurNomDelegueAncien>& complet, std::string& nom, std::string& prenom) {
  SeparerNomComplet(LireTexteCourt(&complet), nom, prenom);
}

// A person already delegate keeps the flag and the record maps to him with the warning; any
// other is made delegate. Nil when no warning.
template <class T>
TErreur* deleguesMarquer(TNetGenre* table, std::uint32_t numero, T& personne, const char* texte) {
  // The warning carries the person's number. The caller still maps the former ident to this
  // person, so a warning does not lose the delegate.
  if (personne.EstDelegue != 0) return Creer<TErreur>(Formater(texte, {static_cast<std::int32_t>(numero)}));
  personne.EstDelegue = 1;
  (void)TypeQo::Modifier(table->Curseur(), numero, &personne);
  return nullptr;
}

// Handles one student delegate just read. A record that names a student flags that student; one
// typed in by name is matched to an existing student or makes a new one. Either way the former
// ident is then mapped to the student. A warning is returned only after the mapping is done,
// whereas a failed creation returns at once and maps nothing.
TResultat* ecApresLecture(TNetGenre* table, std::uint32_t) {
  TEc a;
  // The record is copied out first, so the rest works on its own copy while other tables are read
  // and written.
  std::memcpy(&a, table->Article(), sizeof a);
  TNetBase* base = table->GetBase();
  TNetGenre* eleves = TEleve::Table(base);
  TCorrespondancesDelegues* c = deleguesCorrespondances(base, true);
  if (eleves == nullptr || c == nullptr) return nullptr;
  // Reading, searching and creating students would move that table's position; the guard keeps it
  // for whoever was using the table.
  const TPositionGardee garde(eleves);
  TErreur* avertissement = nullptr;
  std::uint32_t eleve = 0;
  TypeEleve e;
  if (a.Eleve != 0) {
    // A named student who cannot be read leaves no entry, so a later lookup of this ident gives 0.
    if (!TEleve::LireArticle(base, a.Eleve, e)) return nullptr;
    eleve = a.Eleve;
    avertissement = deleguesMarquer(eleves, eleve, e, "Vazurovo: eleve est deja delegue %d");
  } else {
    std::string nom, prenom;
    deleguesSeparer(a.Nom, nom, prenom);
    // Cut in characters, as the student's fields hold them.
    nom = TexteCoupe(nom, LongueurNomEleve);
    prenom = TexteCoupe(prenom, LongueurNomEleve);
    eleve = TEleve::ChercherNomPrenomDate(base, nom, prenom, 0);
    // A student found by name who is already a delegate is accepted without a warning, unlike one
    // named by number.
    if (eleve != 0 && TEleve::LireArticle(base, eleve, e)) {
      if (e.EstDelegue == 0) {
        e.EstDelegue = 1;
        (void)TypeQo::Modifier(eleves->Curseur(), eleve, &e);
      }
    } else {
      // Restarts from a blank student, since e may have been through a read that failed.
      e = TEleve::Vierge(base);
      EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
      EcrireTexteCourt(&e.Prenom, LongueurNomEleve, prenom);
      e.EstDelegue = 1;
      // Creer takes eleve by reference and leaves the new student's number there for the two maps
      // below.
      eleve = 0;
      if (TResultat* r = eleves->Creer(&e, eleve)) {
        eleve = 0;
        return r;
      }
    }
    // Only students reached by name get a class entry here; for a record that names its student,
    // the record's class is not used. As emplace keeps what is already there, the first class read
    // for a student wins.
    if (eleve != 0 && a.Classe != 0) c->Classes.emplace(eleve, a.Classe);
  }
  if (eleve != 0) c->Eleves.emplace(a.Ident, eleve);
  return avertissement;
}

// The counterpart for parent delegates. Unlike the student hook it makes no search by name: each
// typed-in record creates a guardian, so two records with the same name give two guardians.
TResultat* peApresLecture(TNetGenre* table, std::uint32_t) {
  TPe a;
  std::memcpy(&a, table->Article(), sizeof a);
  TNetBase* base = table->GetBase();
  TNetGenre* responsables = TAccesResponsables::Table(base);
  TCorrespondancesDelegues* c = deleguesCorrespondances(base, true);
  if (responsables == nullptr || c == nullptr) return nullptr;
  const TPositionGardee garde(responsables);
  TErreur* avertissement = nullptr;
  std::uint32_t responsable = 0;
  TypeResponsable p;
  if (a.Responsable != 0) {
    if (!TAccesResponsables::LireArticle(base, a.Responsable, p)) return nullptr;
    responsable = a.Responsable;
    avertissement = deleguesMarquer(responsables, responsable, p, "Vazurovo: Responsable est deja delegue %d");
  } else {
    // The civility of the former record is not carried over.
    std::string nom, prenom;
    deleguesSeparer(a.Nom, nom, prenom);
    // The new guardian starts from the base's initial values, then receives the two name parts and
    // the flag; the fields not set here keep those initial values.
    TAccesResponsables::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 20, nom);
    EcrireTexteCourt(&p.Prenoms, 25, prenom);
    p.EstDelegue = 1;
    if (TResultat* r = responsables->Creer(&p, responsable)) return r;
  }
  // Reached with a warning pending too, so a guardian who was already a delegate is still found
  // through this ident.
  if (responsable != 0) c->Responsables.emplace(a.Ident, responsable);
  return avertissement;
}

// Entries of an earlier read must not survive into the next one, because former idents can recur
// with other people behind them. Each hook clears only what its own table fills, so declaring one
// kind leaves the other's entries alone.
void ecApresDeclaration(TNetGenre* table) {
  if (TCorrespondancesDelegues* c = deleguesCorrespondances(table->GetBase(), false)) {
    c->Eleves.clear();
    c->Classes.clear();
  }
}
void peApresDeclaration(TNetGenre* table) {
  if (TCorrespondancesDelegues* c = deleguesCorrespondances(table->GetBase(), false)) c->Responsables.clear();
}

}  // namespace

// The two hooks belong together: ecApresDeclaration empties the student maps and ecApresLecture
// refills them record by record.
constinit const TGenreTable GenreEleveConseil{
    .Nom = "ELEVECONSEIL",
    .ClasseTable = "TNetEleveConseil",
    .TailleMemoire = sizeof(TEc),
    .TailleReseau = 44,
    .Champs = ecChamps,
    .Index = ecIndex,
    .Anciennes = ecAnciennes,
    .Fusion = FusionGenre::Aucune,
    .ApresDeclaration = &ecApresDeclaration,
    .ApresLecture = &ecApresLecture,
    .SeulementFormesAnciennes = true,
};

constinit const TGenreTable GenreParentDEleveConseil{
    .Nom = "PARENTDELEVECONSEIL",
    .ClasseTable = "TNetParentDEleveConseil",
    .TailleMemoire = sizeof(TPe),
    .TailleReseau = 44,
    .Champs = peChamps,
    .Index = peIndex,
    .Anciennes = peAnciennes,
    .Fusion = FusionGenre::Aucune,
    .ApresDeclaration = &peApresDeclaration,
    .ApresLecture = &peApresLecture,
    .SeulementFormesAnciennes = true,
};

void InitialiserElevesConseil() { (void)EnregistrerGenre(GenreEleveConseil); }
void InitialiserParentsDEleveConseil() { (void)EnregistrerGenre(GenreParentDEleveConseil); }

// The key is the ident stored in the former record, not the number of that record in its table;
// ParticipantDeDelegueAncien makes the step from one to the other.
std::uint32_t EleveDeAncienIdent(TNetBase* base, std::uint32_t ident) {
  const TCorrespondancesDelegues* c = deleguesCorrespondances(base, false);
  return deleguesLire(c != nullptr ? &c->Eleves : nullptr, ident);
}

std::uint32_t ClasseDEleveDelegue(TNetBase* base, std::uint32_t eleve) {
  const TCorrespondancesDelegues* c = deleguesCorrespondances(base, false);
  return deleguesLire(c != nullptr ? &c->Classes : nullptr, eleve);
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> ElevesDeleguesAvecClasse(TNetBase* base) {
  const TCorrespondancesDelegues* c = deleguesCorrespondances(base, false);
  if (c == nullptr) return {};
  return {c->Classes.begin(), c->Classes.end()};
}

std::uint32_t ResponsableDeAncienIdent(TNetBase* base, std::uint32_t ident) {
  const TCorrespondancesDelegues* c = deleguesCorrespondances(base, false);
  return deleguesLire(c != nullptr ? &c->Responsables : nullptr, ident);
}

// Goes from record number to stored ident, then from ident to person. The first step needs the
// former delegates' table to be still declared with a cursor, otherwise the answer is 0.
std::uint32_t ParticipantDeDelegueAncien(TNetBase* base, std::uint8_t genre, std::uint32_t participant) {
  if (genre != GPC_Eleve && genre != GPC_ParentDEleve) return participant;
  if (participant == 0) return 0;
  TNetGenre* t = TableDuGenre(base, genre == GPC_Eleve ? GenreEleveConseil.Nom : GenreParentDEleveConseil.Nom);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  const std::uint32_t ident = TNetQo::IdentDeNumeroDe(t, participant);
  return genre == GPC_Eleve ? EleveDeAncienIdent(base, ident) : ResponsableDeAncienIdent(base, ident);
}

// Rewrites the participant field of the current record in place. Both fields are passed as
// descriptions, so any kind with a one-byte genre and a four-byte participant can share this step.
TResultat* LireParticipantDelegueAncien(TNetGenre* table, std::uint32_t numero, const TChampGenre& genre,
                                        const TChampGenre& participant) {
  // Without an old form the record already names a student or guardian, and translating it again
  // would take that number for a former delegate's.
  if (table->Forme() == nullptr || table->Article() == nullptr) return nullptr;
  const std::size_t taille = table->Genre().TailleMemoire;
  std::vector<std::uint8_t> article(table->Article(),
                                    table->Article() + taille);
  const std::uint8_t g = article[genre.Memoire];
  std::uint32_t p = 0;
  // The field lies in a plain byte buffer, so it is copied rather than read through a cast
  // pointer, which avoids alignment trouble.
  std::memcpy(&p, article.data() + participant.Memoire, 4);
  if ((g != GPC_Eleve && g != GPC_ParentDEleve) || p == 0) return nullptr;
  const std::uint32_t personne = ParticipantDeDelegueAncien(table->GetBase(), g, p);
  // The result is written even when it is 0: a former delegate's number left here would later be
  // taken for a student or guardian.
  std::memcpy(article.data() + participant.Memoire, &personne, 4);
  (void)TypeQo::Modifier(table->Curseur(), numero, article.data());
  if (personne != 0) return nullptr;
  return Creer<TErreur>(g == GPC_Eleve ? "Eleve référencé inexistant" : "Parent eleve référencé inexistant");
}

}  // namespace brevanor
