/*
 * Looks up, creates and changes the records of a base for an import that names them by text keys.
 * A target kind is first mapped to its table; searches and creations then work on that table's
 * current record and hand back its number, with 0 meaning nothing found or created. Creations fill
 * a model and run it through an order, keeping the refusal text in dernierRefus_, while single
 * fields are changed by the class name of their order. Subject and MEF relations have no table
 * here: they go through services that must first be installed for the context and base number.
 */
#include "exchange/columns/CiblesImportBase.h"

#include <algorithm>
#include <cstring>

#include "core/services/Qo.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "model/administration/Civilites.h"
#include "model/administration/Modalites.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Villes.h"
#include "model/courses/Calendriers.h"
#include "model/people/Pays.h"
#include "model/reference/Grades.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/administration/Regimes.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "model/settings/Reglages.h"
#include "containers/ArraysValeurs.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Salles.h"
#include "exchange/columns/ReglagesRegionaux.h"
#include "model/administration/ProceduresAlternances.h"
#include "model/reference/Disciplines.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using G = TGenreCibleImport;

// A record number given as the text of a key (0 when it is not one).
std::uint32_t NumeroDe(const std::string& texte) {
  // The digits are added up one by one, and n is tested before each multiplication so that it
  // cannot wrap: 429496728 followed by a 9 gives 4294967289, the largest number accepted. A sign,
  // a space or any other character turns the whole text into 0, and an empty text gives 0 as well.
  // Callers read 0 as no record.
  std::uint32_t n = 0;
  for (char c : texte) {
    if (c < '0' || c > '9' || n > 429496728u) return 0;
    n = n * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return n;
}

// A real given as the text of a key, in the import's neutral form.
double ReelDe(const std::string& texte) {
  // The number settings are default-built, so the result does not depend on regional settings. A
  // text that cannot be read gives 0.0, which the caller cannot tell from a real zero.
  double v = 0;
  return texteregional::TexteEnReel(texte, TReglagesNombres{}, v) ? v : 0.0;
}

// A missing key reads as an empty one, so callers can ask for optional keys without testing the
// size. The reference points either into the vector or to the static string, so it must not
// outlive the vector.
const std::string& Cle(const std::vector<std::string>& cles, std::size_t i) {
  static const std::string vide;
  return i < cles.size() ? cles[i] : vide;
}

// A model's bytes all zero, padding included, before the kind's defaults: one import always
// gives the same bytes.
template <class T>
void Zero(T& modele) {
  // This has to run before the kind's defaults are set, since it would wipe them. It only suits
  // models made of plain bytes: a member with a constructor of its own would be overwritten.
  std::memset(static_cast<void*>(&modele), 0, sizeof modele);
}

// The kind of a labelled list, nullptr for a kind of another shape.
const TGenreTable* GenreListe(G genre) {
  // A kind listed here is searched, created and given codes through TListeLibellee, and TableDe
  // finds its table the same way. It must have no case of its own in the switch of Creer, which
  // runs after the list creation and would overwrite its outcome.
  switch (genre) {
    case G::ModaliteAffectation: return &GenreModaliteAffectation;
    case G::ModaliteService: return &GenreModaliteService;
    case G::NatureSupport: return &GenreNatureSupport;
    case G::Fonction: return &GenreFonctionProf;
    case G::Profession: return &GenreProfession;
    case G::Situation: return &GenreSituation;
    case G::LienParente: return &GenreLienParente;
    case G::StatutEleve: return &GenreStatutEleve;
    case G::MotifSortie: return &GenreMotifSortie;
    case G::Provenance: return &GenreProvenance;
    case G::Regime: return &GenreRegime;
    default: return nullptr;
  }
}

// The table of the kind, nullptr for a kind these targets do not hold.
TNetGenre* TableDe(TNetBase* base, G genre) {
  // Labelled lists are tried first, so the switch below only has to name the kinds with a record
  // shape of their own.
  if (const TGenreTable* liste = GenreListe(genre)) return TListeLibellee::Table(*liste, base);
  switch (genre) {
    case G::Matiere: return TMatiere::Table(base);
    case G::Professeur: return TAccesProfesseurs::Table(base);
    case G::Classe: return TAccesClasses::Table(base);
    case G::Salle: return TAccesSalles::Table(base);
    case G::Groupe: return TableDuGenre(base, "GROUPE");
    case G::MEF: return TMEF::Table(base);
    case G::Partition: return TPartition::Table(base);
    case G::Discipline: return TDiscipline::Table(base);
    case G::Grade: return TableGrade(base);
    case G::Ville: return TVille::Table(base);
    case G::Pays: return TPays::Table(base);
    case G::Alternance: return TAlternance::Table(base);
    case G::ModaliteCours: return TModalite::Table(base);
    case G::Ponderation: return TPonderation::Table(base);
    case G::Partie: return TableDuGenre(base, "PARTIEDECLASSE");
    case G::Civilite: return TableCivilite(base);
    case G::InfosProfesseur: return TInfosProfesseur::Table(base);
    // A place is held as a city: both kinds share one table, and Chercher and Creer treat them in
    // the same branch.
    case G::Lieu: return TVille::Table(base);
    case G::RegimeSortie: return TRegimeSortie::Table(base);
    case G::Eleve: return TEleve::Table(base);
    case G::Responsable: return TAccesResponsables::Table(base);
    case G::ResponsablesEleve: return TResponsablesEleve::Table(base);
    // Subject and MEF relations end here too, which is why ModifierChamp and Empreinte send them
    // to their services before asking for a table.
    default: return nullptr;
  }
}

// The row of the kind's order of that class name; nil when the kind has none.
const TClasseOrdreGenre* LigneOrdre(const TGenreTable& genre, std::string_view ordre) {
  for (const TClasseOrdreGenre& ligne : genre.Ordres) {
    // The names are compared exactly, case included, and the first matching row wins. The pointer
    // returned leads into the kind's own table and is not to be freed.
    if (ligne.Nom() == ordre) return &ligne;
  }
  return nullptr;
}

// The field a field order writes; nil for another order.
const TChampGenre* ChampDeOrdre(const TGenreTable& genre, std::string_view ordre) {
  const TClasseOrdreGenre* ligne = LigneOrdre(genre, ordre);
  // A negative Champ marks an order that writes no single field, such as one that acts on the
  // whole record. The upper bound is tested too, so that a row cannot lead past the end of Champs.
  if (ligne == nullptr || ligne->Champ < 0 || static_cast<std::size_t>(ligne->Champ) >= genre.Champs.size()) return nullptr;
  return &genre.Champs[static_cast<std::size_t>(ligne->Champ)];
}

// A real loses its decimals toward zero, so 2.9 gives 2 and -2.9 gives -2. A value of another
// type, a text for instance, counts as 0 and is not parsed.
std::int64_t NombreDe(const TValeurChampImport& v) {
  if (const auto* n = std::get_if<std::int64_t>(&v)) return *n;
  if (const auto* r = std::get_if<double>(&v)) return static_cast<std::int64_t>(*r);
  return 0;
}
// The mirror of NombreDe: a real is taken as it is, a whole number is widened, and anything else
// gives 0.0.
double ReelDeValeur(const TValeurChampImport& v) {
  if (const auto* r = std::get_if<double>(&v)) return *r;
  if (const auto* n = std::get_if<std::int64_t>(&v)) return static_cast<double>(*n);
  return 0.0;
}
// The text is cut to the size of the field, so a long import value is shortened instead of refused
// for its length. A number is not turned into text: it gives an empty string.
std::string TexteDe(const TValeurChampImport& v, const TChampGenre& champ) {
  const auto* t = std::get_if<std::string>(&v);
  return t != nullptr ? platform::PremiersCaracteres(*t, champ.Taille) : std::string();
}

// The value as the order publishes its field.
void DonnerValeurOrdre(TOrdreDBReseauModal* o, const TChampGenre& champ, const TValeurChampImport& v) {
  // The parameter type declared for the order comes first, because it decides which setter the
  // order expects. Only SelonForme leaves the choice to the storage form of the field, in the
  // second switch. The value goes into parameter 0 in each case.
  switch (champ.Parametre) {
    case ParametreChamp::Booleen: o->SetBooleen(0, NombreDe(v) != 0); return;
    case ParametreChamp::Entier: o->SetEntier(0, static_cast<std::int32_t>(NombreDe(v))); return;
    case ParametreChamp::DateHeure: o->SetDateHeure(0, ReelDeValeur(v)); return;
    case ParametreChamp::DureeStockee: {
      TypeDureeStockee d;
      d.Valeur = ReelDeValeur(v);
      o->SetDuree(0, d);
      return;
    }
    case ParametreChamp::SelonForme: break;
  }
  switch (champ.Forme) {
    case FormeChamp::Reel: o->SetReel(0, ReelDeValeur(v)); return;
    case FormeChamp::Texte: o->SetChaine(0, TexteDe(v, champ)); return;
    // Forms other than real and text, references included, travel as an unsigned number, so a
    // negative value arrives wrapped modulo 2^32.
    default: o->SetCardinal(0, static_cast<std::uint32_t>(NombreDe(v))); return;
  }
}

// The value written into a model where the field order would write it.
void EcrireDansModele(void* modele, const TChampGenre& champ, const TValeurChampImport& v) {
  // Memoire is the byte offset of the field in the model, so the model passed must be the one
  // described by the same kind as the field. Nothing here checks that they match.
  auto* octets = static_cast<std::uint8_t*>(modele) + champ.Memoire;
  switch (champ.Forme) {
    case FormeChamp::Reel: {
      const double r = ReelDeValeur(v);
      // The bytes are copied because the offset may not be aligned for a double, which rules out
      // writing through a cast pointer.
      std::memcpy(octets, &r, sizeof r);
      return;
    }
    case FormeChamp::Texte: EcrireTexteCourt(octets, champ.Taille, TexteDe(v, champ)); return;
    case FormeChamp::Entier:
    case FormeChamp::Reference: {
      const auto n = static_cast<std::uint32_t>(NombreDe(v));
      // A reference takes 4 bytes whatever its declared size, while an integer takes its own size
      // up to 4. The loop writes the low byte first: 300 in a field of 2 bytes becomes 44 then 1,
      // since 300 = 1 * 256 + 44. Higher bytes that do not fit are dropped.
      const std::uint32_t taille = champ.Forme == FormeChamp::Reference ? 4u : std::min<std::uint32_t>(champ.Taille, 4u);
      for (std::uint32_t i = 0; i < taille; ++i) octets[i] = static_cast<std::uint8_t>(n >> (8 * i));
      return;
    }
    // A field of another form leaves the model as it was, so the default set earlier stays in
    // place.
    default: return;
  }
}

// Only the address of this constant matters: it is the key under which the services are stored in
// the context. Its value is not read, and the address stays the same for the whole run.
const char relationsMatiereMEFCle = 0;
using TEtatRelationsMatiereMEF = TEtatsParBase<IServicesRelationsMatiereMEF*>;

}  // namespace

// Gives nullptr when nothing was installed for this base number, so callers have to test the
// result.
IServicesRelationsMatiereMEF* ServicesRelationsMatiereMEF(TContexteApplication& contexte, std::int32_t numeroBase) {
  IServicesRelationsMatiereMEF** s = TEtatRelationsMatiereMEF::Trouver(contexte, &relationsMatiereMEFCle, numeroBase);
  return s != nullptr ? *s : nullptr;
}

void InstallerServicesRelationsMatiereMEF(TContexteApplication& contexte, std::int32_t numeroBase,
                                          IServicesRelationsMatiereMEF* services) {
  // Passing nullptr uninstalls: the entry is removed, so that a later lookup finds nothing instead
  // of a stored null. Otherwise the pointer is stored as given, replacing the one before. The
  // entry holds no ownership, so the services must outlive it.
  if (services == nullptr) {
    TEtatRelationsMatiereMEF::Retirer(contexte, &relationsMatiereMEFCle, numeroBase);
    return;
  }
  TEtatRelationsMatiereMEF::Obtenir(contexte, &relationsMatiereMEFCle, numeroBase) = services;
}

// A null base is accepted: the methods test it before use and answer with 0, false, an empty
// result or a default.
TCiblesImportBase::TCiblesImportBase(TNetBase* base) : base_(base) {}

// Gives nullptr both for a null base and for a base of another class. Student management, place
// times and transactions depend on this type, so they are refused or skipped on any other base.
TNetBaseZoK* TCiblesImportBase::BaseProduit() const { return dynamic_cast<TNetBaseZoK*>(base_); }

// The meaning of the keys depends on the kind and, for subjects, teachers and countries, on the
// index. A key that names an owner holds its record number as text, not its name.
std::int32_t TCiblesImportBase::Chercher(G genre, std::uint8_t index, const std::vector<std::string>& cles) {
  if (base_ == nullptr || cles.empty()) return 0;
  std::uint32_t trouve = 0;
  if (const TGenreTable* liste = GenreListe(genre)) {
    // The search leaves the record it found as the current one of the table, and the number is
    // read from there. The same pairing of search and current number comes back in most branches
    // below, so no other search on the table may slip in between.
    if (TListeLibellee::ChercherParLibelle(*liste, base_, Cle(cles, 0))) trouve = NumeroCourantTable(TableDe(base_, genre));
    return static_cast<std::int32_t>(trouve);
  }
  switch (genre) {
    case G::Matiere:
      if (index == indexcible::Principal) {
        // The keys arrive as code then label, but the function takes the label first, hence the
        // swapped positions.
        trouve = TMatiere::NumeroDeLibelleEtCode(base_, Cle(cles, 1), Cle(cles, 0));
      } else if (index == indexcible::MatiereLibelle ? TMatiere::ChercherLibelle(base_, Cle(cles, 0))
                                                      : TMatiere::ChercherCode(base_, Cle(cles, 0))) {
        trouve = NumeroCourantTable(TMatiere::Table(base_));
      }
      break;
    case G::Professeur:
      // With the name-only index the first names are not looked at. Otherwise a missing second key
      // is searched as empty first names.
      if (index == indexcible::ProfesseurNomSeul ? TAccesProfesseurs::ChercherNomSeul(base_, Cle(cles, 0))
                                                 : TAccesProfesseurs::ChercherNomPrenom(base_, Cle(cles, 0), Cle(cles, 1)))
        trouve = TAccesProfesseurs::NumeroCourant(base_);
      break;
    case G::InfosProfesseur: trouve = TInfosProfesseur::ChercherParProfesseur(base_, NumeroDe(Cle(cles, 0))); break;
    case G::Classe: trouve = TAccesClasses::NumeroDeNom(base_, Cle(cles, 0)); break;
    case G::Salle:
      if (TAccesSalles::ChercherParNom(base_, Cle(cles, 0))) trouve = TAccesSalles::Courante(base_);
      break;
    case G::Groupe: trouve = TAccesGroupes::ChercherParNom(base_, Cle(cles, 0)); break;
    // A partition of a class and a part of a partition: the owner's number, then the name.
    case G::Partition:
      if (TPartition::ChercherParNom(base_, NumeroDe(Cle(cles, 0)), Cle(cles, 1)))
        trouve = NumeroCourantTable(TPartition::Table(base_));
      break;
    case G::Partie: trouve = TAccesPartiesDeClasse::ChercherParNom(base_, NumeroDe(Cle(cles, 0)), Cle(cles, 1)); break;
    // A city by "label (department)": that pair, or the only city of the label when the text
    // gives no department.
    case G::Lieu:
    case G::Ville: {
      std::string libelle, departement;
      // A text that cannot be split into label and department is simply not found, and the base is
      // not searched.
      if (!DecouperTexteVille(Cle(cles, 0), libelle, departement)) break;
      if (TVille::ChercherParCle(base_, libelle, departement) ||
          (departement.empty() && TVille::RendreCouranteParLibelle(base_, libelle, false)))
        trouve = NumeroCourantTable(TVille::Table(base_));
      break;
    }
    // An exit regime by its code.
    case G::RegimeSortie:
      if (TRegimeSortie::ChercherParCode(base_, Cle(cles, 0))) trouve = NumeroCourantTable(TRegimeSortie::Table(base_));
      break;
    // A guardian by name, first names, first address line and civility (none: the civility
    // with an empty label, which every guardian without one holds).
    case G::Responsable: {
      std::uint32_t civilite = NumeroDe(Cle(cles, 3));
      if (civilite == 0) civilite = TAccesResponsables::CiviliteVide(base_);
      if (TAccesResponsables::ChercherParCle(base_, Cle(cles, 0), Cle(cles, 1), Cle(cles, 2), civilite))
        trouve = NumeroCourantTable(TAccesResponsables::Table(base_));
      break;
    }
    case G::Grade:
      if (ChercherGradeParLibelle(base_, Cle(cles, 0))) trouve = NumeroCourantTable(TableGrade(base_));
      break;
    // A country by its name, or by its second name (its nationality).
    case G::Pays:
      if (index == indexcible::PaysSecondNom ? TPays::ChercherParNationalite(base_, Cle(cles, 0))
                                             : TPays::ChercherParNom(base_, Cle(cles, 0)))
        trouve = NumeroCourantTable(TPays::Table(base_));
      break;
    case G::Discipline:
      if (TDiscipline::ChercherNom(base_, Cle(cles, 0))) trouve = NumeroCourantTable(TDiscipline::Table(base_));
      break;
    // An alternation by its code (its numerator is given at creation).
    case G::Alternance: trouve = TAlternance::NumeroDeCode(base_, Cle(cles, 0)); break;
    // A course modality by its code.
    case G::ModaliteCours: trouve = TModalite::NumeroDeCode(base_, Cle(cles, 0)); break;
    // A weighting by its numerator and denominator.
    case G::Ponderation:
      if (TPonderation::ChercherParValeurs(base_, ReelDe(Cle(cles, 0)), ReelDe(Cle(cles, 1))))
        trouve = NumeroCourantTable(TPonderation::Table(base_));
      break;
    case G::Civilite:
      if (ChercherCiviliteParLibelle(base_, Cle(cles, 0))) trouve = NumeroCourantTable(TableCivilite(base_));
      break;
    case G::MEF:
      // The number of keys decides, not their content: two keys search for the pair even when the
      // second is empty, and only a single key searches by the first code alone.
      if (cles.size() >= 2) {
        if (TMEF::ChercherCodes(base_, Cle(cles, 0), Cle(cles, 1))) trouve = NumeroCourantTable(TMEF::Table(base_));
      } else {
        // By the code alone.
        (void)TMEF::PourChaque(base_, 1, [&](std::uint32_t mef) {
          if (TMEF::GetCode(base_, mef) != Cle(cles, 0)) return false;
          trouve = mef;
          return true;
        });
      }
      break;
    default: break;
  }
  // Some searches return a number without going through the current record, so the table is moved
  // to it here. Code that reads the current record after Chercher then finds the right one
  // whichever branch ran.
  if (trouve != 0) {
    if (TNetGenre* table = TableDe(base_, genre)) table->AllerA(trouve);
  }
  return static_cast<std::int32_t>(trouve);
}

std::int32_t TCiblesImportBase::Creer(G genre, const std::vector<std::string>& valeurs) {
  // Cleared first, so that a message from an earlier refusal is not taken for this one. The early
  // returns below leave it empty: a result of 0 with no message means that the keys themselves
  // were not usable or that the kind cannot be created here.
  dernierRefus_.clear();
  if (base_ == nullptr || valeurs.empty() || valeurs.front().empty()) return 0;
  TNetGenre* table = TableDe(base_, genre);
  if (table == nullptr) return 0;
  TResultatParCode* resultat = nullptr;
  bool cree = false;
  // The lambda runs the named creation order of the kind on a filled model. It captures by
  // reference, so it sets cree and resultat for the common ending, and it relies on table having
  // been tested above.
  const auto creer = [&](const char* ordre, const void* modele) {
    cree = CreerSurModeleGenre(table->Genre(), base_, ordre, modele, &resultat, 0);
  };
  // For a labelled list the record is created here, and the switch then falls to its default
  // without touching cree.
  if (const TGenreTable* liste = GenreListe(genre)) cree = TListeLibellee::Creer(*liste, base_, Cle(valeurs, 0), &resultat, 0);
  switch (genre) {
    case G::Matiere: {
      TypeMatiere m;
      Zero(m);
      TMatiere::InitialiserArticle(base_, m);
      EcrireTexteCourt(&m.Code, 6, Cle(valeurs, 0));
      // Without a label the code serves as one: the values "AB" and "" give a subject with both
      // code and label "AB".
      EcrireTexteCourt(&m.Libelle, 30, Cle(valeurs, 1).empty() ? Cle(valeurs, 0) : Cle(valeurs, 1));
      creer("TOrdreCreerMatiereSurModele", &m);
      break;
    }
    case G::Professeur: {
      TypeProfesseur p;
      Zero(p);
      TAccesProfesseurs::InitialiserArticle(base_, p);
      EcrireTexteCourt(&p.Nom, 30, Cle(valeurs, 0));
      EcrireTexteCourt(&p.Prenom, LongueurPrenomProfesseur, Cle(valeurs, 1));
      creer("TOrdreCreerProfesseurSurModele", &p);
      break;
    }
    case G::Classe: {
      TypeClasse c;
      Zero(c);
      TAccesClasses::InitialiserArticle(base_, c);
      EcrireTexteCourt(&c.Nom, 16, Cle(valeurs, 0));
      // Calendar 1 is assigned only when it exists, so that the class does not refer to a missing
      // record. In a base without it, the field keeps its default.
      if (TCalendrier::Nombre(base_) > 0 && TCalendrier::Existe(base_, 1)) c.Calendrier = 1;
      creer("TOrdreCreerClasseSurModele", &c);
      break;
    }
    case G::Salle: {
      // The defaults come back as a separate record here, so the three needed fields are copied
      // into the zeroed model one by one. Copying the whole structure could bring its padding
      // bytes along.
      const TypeSalle defaut = TAccesSalles::InitialiserArticle(base_);
      TypeSalle s;
      Zero(s);
      s.NombreDOccurences = defaut.NombreDOccurences;
      s.Site = defaut.Site;
      s.SalleGEP = defaut.SalleGEP;
      EcrireTexteCourt(&s.Nom, LongueurNomSalle, Cle(valeurs, 0));
      creer("TOrdreCreerSalleSurModele", &s);
      break;
    }
    case G::Groupe: {
      TypeGroupe g;
      Zero(g);
      TAccesGroupes::InitialiserArticle(base_, g);
      EcrireTexteCourt(&g.Nom, 16, Cle(valeurs, 0));
      creer("TOrdreCreerGroupeSurModele", &g);
      break;
    }
    case G::ModaliteCours: {
      TypeModalite m;
      Zero(m);
      EcrireTexteCourt(&m.Code, 2, Cle(valeurs, 0));
      // The single value serves as both code and label, each within its own size: 2 for the code
      // and 15 for the label.
      EcrireTexteCourt(&m.Libelle, 15, Cle(valeurs, 0));
      cree = TModalite::CreerSurModele(base_, m, &resultat, 0);
      break;
    }
    case G::Discipline: {
      TypeDiscipline d;
      Zero(d);
      EcrireTexteCourt(&d.Nom, 8, Cle(valeurs, 0));
      EcrireTexteCourt(&d.Libelle, 15, Cle(valeurs, 1));
      cree = CreerDisciplineSurModele(base_, d, &resultat, 0);
      break;
    }
    case G::Alternance: {
      TypeAlternance a;
      Zero(a);
      EcrireTexteCourt(&a.Code, 3, Cle(valeurs, 0));
      // A missing or non-numeric second value leaves the numerator at 0.
      a.Numerateur = NumeroDe(Cle(valeurs, 1));
      a.ChoixFrequence = 1;
      cree = CreerAlternanceSurModele(base_, a, &resultat, 0);
      break;
    }
    case G::Lieu:
    case G::Ville: {
      std::string libelle, departement;
      if (!DecouperTexteVille(Cle(valeurs, 0), libelle, departement)) return 0;
      cree = CreerVille(base_, libelle, departement, &resultat, 0);
      break;
    }
    case G::Grade: cree = CreerGrade(base_, Cle(valeurs, 0), &resultat, 0); break;
    // The code and the description.
    case G::RegimeSortie: cree = TRegimeSortie::Creer(base_, Cle(valeurs, 0), Cle(valeurs, 1), &resultat, 0); break;
    case G::ResponsablesEleve: {
      const std::uint32_t eleve = NumeroDe(Cle(valeurs, 0));
      // The record hangs on a student, so an unknown student number ends the creation before any
      // order is run. No result object exists yet at this point, hence nothing to free.
      if (!TEleve::Existe(base_, eleve)) return 0;
      cree = CreerResponsablesEleve(base_, eleve, &resultat, 0);
      break;
    }
    case G::Responsable: {
      std::uint32_t civilite = NumeroDe(Cle(valeurs, 3));
      // Chercher makes the same substitution, so a guardian created without a civility is found
      // again by the same keys.
      if (civilite == 0) civilite = TAccesResponsables::CiviliteVide(base_);
      // First names are required for a guardian, in addition to the name already tested at the
      // top.
      if (Cle(valeurs, 1).empty()) return 0;
      cree = CreerResponsable(base_, Cle(valeurs, 0), Cle(valeurs, 1), Cle(valeurs, 2), civilite, &resultat, 0);
      break;
    }
    case G::Pays: cree = CreerPays(base_, Cle(valeurs, 0), {}, {}, &resultat, 0); break;
    case G::Ponderation:
      cree = CreerPonderation(base_, ReelDe(Cle(valeurs, 0)), ReelDe(Cle(valeurs, 1)), false, &resultat, 0);
      break;
    case G::Partition: {
      const std::uint32_t classe = NumeroDe(Cle(valeurs, 0));
      // The class must exist and the name must be given; the test at the top only covered the
      // first value, which is the class number here.
      if (!TAccesClasses::Existe(base_, classe) || Cle(valeurs, 1).empty()) return 0;
      TypePartition p;
      Zero(p);
      TPartition::InitialiserArticle(base_, p);
      EcrireTexteCourt(&p.Nom, LongueurNomPartition, Cle(valeurs, 1));
      p.Classe = classe;
      creer("TOrdreCreerPartitionSurModele", &p);
      break;
    }
    case G::Partie: {
      const std::uint32_t partition = NumeroDe(Cle(valeurs, 0));
      if (!TPartition::Existe(base_, partition) || Cle(valeurs, 1).empty()) return 0;
      TypePartieDeClasse m;
      Zero(m);
      TAccesPartiesDeClasse::InitialiserArticle(m);
      EcrireTexteCourt(&m.Nom, LongueurNomPartieDeClasse, Cle(valeurs, 1));
      // The class is read from the partition and not asked of the caller, so that a part and its
      // partition cannot end up in different classes.
      m.Classe = TPartition::GetClasse(base_, partition);
      m.Partition = partition;
      creer("TOrdreCreerPartieDeClasseSurModele", &m);
      break;
    }
    case G::InfosProfesseur: {
      const std::uint32_t professeur = NumeroDe(Cle(valeurs, 0));
      if (!TAccesProfesseurs::Existe(base_, professeur)) return 0;
      cree = CreerInfosProfesseur(base_, professeur, &resultat, 0);
      break;
    }
    case G::MEF: {
      // The codes, the long label and the short label (the code by default).
      TypeMEF m = TMEF::Vierge(base_);
      EcrireTexteCourt(&m.Code, 6, Cle(valeurs, 0));
      EcrireTexteCourt(&m.Code2, 5, Cle(valeurs, 1));
      // Both labels fall back to the first code when they are empty: the values "A1" and "7" alone
      // give the codes "A1" and "7" and the label "A1" twice.
      EcrireTexteCourt(&m.LibelleLong, 40, Cle(valeurs, 2).empty() ? Cle(valeurs, 0) : Cle(valeurs, 2));
      EcrireTexteCourt(&m.Libelle, 6, Cle(valeurs, 3).empty() ? Cle(valeurs, 0) : Cle(valeurs, 3));
      creer("TOrdreCreerMEFSurModele", &m);
      break;
    }
    default: break;
  }
  if (!cree) {
    // The message is copied before the result is released, since the result object holds it. A
    // kind without a branch above also comes through here, with no result and thus an empty
    // message.
    dernierRefus_ = resultat != nullptr ? resultat->Message() : std::string();
    Liberer(resultat);
    return 0;
  }
  Liberer(resultat);
  // The number is that of the table's current record, which the creation is relied on to leave on
  // the new one. It has to be read before anything else moves the table.
  return static_cast<std::int32_t>(NumeroCourantTable(table));
}

bool TCiblesImportBase::DefinirCode(G genre, std::int32_t position, const std::string& code) {
  const TGenreTable* liste = GenreListe(genre);
  // Only labelled lists have such a code here, so any other kind is refused. The order runs on the
  // record number given and does not depend on the current record; the reason for a refusal is not
  // kept.
  if (base_ == nullptr || liste == nullptr || position <= 0) return false;
  TResultatParCode* resultat = nullptr;
  const bool fait = TListeLibellee::ModifierCodeGEPParNumero(*liste, base_, static_cast<std::uint32_t>(position), code,
                                                            &resultat, 0);
  Liberer(resultat);
  return fait;
}

void TCiblesImportBase::AjouterAExtraction(G genre, std::int32_t position) {
  if (base_ == nullptr || position <= 0) return;
  const auto n = static_cast<std::uint32_t>(position);
  // Marks the record as part of the extraction for the seven kinds that have such a mark; the
  // others are ignored without notice. The outcome of the marking is dropped, so a failure does
  // not stop the import.
  switch (genre) {
    case G::Professeur: (void)SetExtraitProfesseur(base_, n, true); break;
    case G::Groupe: (void)SetExtraitGroupe(base_, n, true); break;
    case G::Classe: (void)SetExtraitClasse(base_, n, true); break;
    case G::Matiere: (void)SetExtraitMatiere(base_, n, true); break;
    case G::Salle: (void)SetExtraitSalle(base_, n, true); break;
    case G::Eleve: (void)SetExtraitEleve(base_, n, true); break;
    case G::Responsable: (void)SetExtraitResponsable(base_, n, true); break;
    default: break;
  }
}

void TCiblesImportBase::InitialiserContraintesMatiere(std::int32_t matiere) {
  if (base_ == nullptr || matiere <= 0) return;
  const auto m = static_cast<std::uint32_t>(matiere);
  // The subject is passed twice, which sets up its constraint with itself. A refusal is not
  // reported: the result is only freed.
  TResultatParCode* resultat = nullptr;
  (void)TContrainteMatiereClasse::InitialiserContrainteMatiere(base_, m, m, 1, &resultat, 0);
  Liberer(resultat);
}

std::array<std::string, 3> TCiblesImportBase::NomsPartitionsReservees() {
  IServicesPartitions* services =
      base_ != nullptr && base_->Contexte() != nullptr ? ServicesDesPartitions(*base_->Contexte(), base_->GetNumero()) : nullptr;
  // Without a base, a context or installed partition services, the answer is three empty names,
  // not an error.
  return services != nullptr ? services->NomsPartitionsGenerees() : std::array<std::string, 3>{};
}

std::vector<std::pair<std::string, std::int32_t>> TCiblesImportBase::Civilites() {
  std::vector<std::pair<std::string, std::int32_t>> civilites;
  TNetGenre* table = base_ != nullptr ? TableCivilite(base_) : nullptr;
  if (table == nullptr || table->Curseur() == nullptr) return civilites;
  const std::uint32_t nombre = table->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    // The position in the list and the record number are two different things: the loop runs over
    // positions starting at 1, and the number found is the one handed back. A position without a
    // record, or a record that cannot be read, is skipped, so the result may be shorter than the
    // table.
    const std::uint32_t n = TypeQo::ArticleALaPosition(table->Curseur(), p, 0);
    TypeCivilite c;
    if (n == 0 || !TypeQo::LireArticle(table->Curseur(), n, &c)) continue;
    civilites.emplace_back(LireTexteCourt(&c.Libelle), static_cast<std::int32_t>(n));
  }
  return civilites;
}

std::int32_t TCiblesImportBase::NombreArticles(G genre) {
  TNetGenre* table = base_ != nullptr ? TableDe(base_, genre) : nullptr;
  return table != nullptr ? static_cast<std::int32_t>(table->NombreArticles()) : 0;
}

bool TCiblesImportBase::Existe(G genre, std::int32_t position) {
  TNetGenre* table = base_ != nullptr ? TableDe(base_, genre) : nullptr;
  // The position is tested before the cast, as a negative number would turn into a large unsigned
  // one.
  return position > 0 && table != nullptr && table->Existe(static_cast<std::uint32_t>(position));
}

const TGrilleImport& TCiblesImportBase::Grille() {
  // The grid is read once and then served from grille_. Without a base the default grid is
  // returned and grilleLue_ stays false, so nothing is kept.
  if (grilleLue_ || base_ == nullptr) return grilleLue_ ? grille_ : GrilleImportParDefaut();
  const TGrilleSemaine g = GrilleDeBase(base_);
  grille_ = GrilleImportParDefaut();
  grille_.PasParJour = static_cast<std::int32_t>(g.PasParJour);
  // At least one step per hour is kept, so a base holding 0 gives 1.
  grille_.PasParHeure = static_cast<std::int32_t>(std::max<std::uint32_t>(1, g.PasParHeure));
  grille_.JoursOuvres = g.JoursOuvres;
  grille_.DureePas = g.LongueurPas;
  grille_.Soixantieme = TPonderation::EnSoixantiemes(base_);
  // The start time of each step, read by the start-hour fields.
  grille_.HeuresPas.clear();
  // On a base of another class the list of start times stays empty, while the rest of the grid is
  // still filled in.
  if (TNetBaseZoK* zok = BaseProduit()) {
    for (std::uint32_t pas = 0; pas < g.PasParJour; ++pas) grille_.HeuresPas.push_back(HeurePlace(zok->Infos(), 0, pas));
    // A time that does not come after the step before is not set (a base without place times
    // holds zeros); the first one is set when the second comes after it, or when it is not 0.
    for (std::size_t pas = grille_.HeuresPas.size(); pas-- > 1;) {
      if (grille_.HeuresPas[pas] <= grille_.HeuresPas[pas - 1]) grille_.HeuresPas[pas] = -1.0;
    }
    // Times 0, 0, 0 have become 0, -1, -1 by now, and the first is cleared too. With 0, 1, 2 the
    // first stays, as a start at 0 is believable when the next step follows it.
    if (!grille_.HeuresPas.empty() && grille_.HeuresPas.front() <= 0 &&
        (grille_.HeuresPas.size() < 2 || grille_.HeuresPas[1] < 0))
      grille_.HeuresPas.front() = -1.0;
  }
  for (std::uint32_t jour = 0; jour < 7; ++jour) {
    // The names are asked for relative to the first day of the week in the base, so index 0 is
    // that day and not a fixed weekday. The last argument tells the long names from the short
    // ones.
    grille_.NomsJours[jour] = TJoursOuvres::NomJourSelonPremierJour(g.PremierJourSemaine, jour, true);
    grille_.NomsJoursCourts[jour] = TJoursOuvres::NomJourSelonPremierJour(g.PremierJourSemaine, jour, false);
  }
  grilleLue_ = true;
  return grille_;
}

void TCiblesImportBase::AfficherMessage(const std::string& texte) {
  AfficherMessageDonnees(base_ != nullptr ? base_->Contexte() : nullptr, texte);
}

bool TCiblesImportBase::ModifierChamp(G genre, std::int32_t position, const TValeurOrdreImport& valeur) {
  if (base_ == nullptr || position <= 0 || valeur.Ordre == nullptr) return false;
  if (genre == G::RelationMatiereMEF) {
    IServicesRelationsMatiereMEF* relations = Relations();
    return relations != nullptr && relations->Modifier(static_cast<std::uint32_t>(position), valeur);
  }
  TNetGenre* table = TableDe(base_, genre);
  // The order must belong to this kind and write one field, or the change is refused before
  // anything is run. The field found here also tells the lambda below which setter to use.
  const TChampGenre* champ = table != nullptr ? ChampDeOrdre(table->Genre(), valeur.Ordre) : nullptr;
  if (champ == nullptr) return false;
  TResultatParCode* resultat = nullptr;
  const bool fait = ExecuterSurArticleGenre(table->Genre(), base_, valeur.Ordre, static_cast<std::uint32_t>(position),
                                            &resultat, 0,
                                            [&](TOrdreDBReseauModal* o) { DonnerValeurOrdre(o, *champ, valeur.Valeur); });
  // Only success or failure is passed on. dernierRefus_ is left alone, so it still speaks of the
  // last creation.
  Liberer(resultat);
  return fait;
}

std::int32_t TCiblesImportBase::CreerAvecChamps(G genre, const std::vector<std::string>& valeurs,
                                                const std::vector<TValeurOrdreImport>& champs) {
  // Only teachers take their fields at creation. For another kind the record is created from the
  // keys alone and champs is not applied.
  if (genre != G::Professeur || champs.empty()) return Creer(genre, valeurs);
  dernierRefus_.clear();
  if (base_ == nullptr || valeurs.empty() || valeurs.front().empty()) return 0;
  TNetGenre* table = TAccesProfesseurs::Table(base_);
  if (table == nullptr) return 0;
  TypeProfesseur p;
  Zero(p);
  TAccesProfesseurs::InitialiserArticle(base_, p);
  EcrireTexteCourt(&p.Nom, 30, Cle(valeurs, 0));
  EcrireTexteCourt(&p.Prenom, LongueurPrenomProfesseur, Cle(valeurs, 1));
  // The fields go into the model before the order runs, so the teacher is created complete in a
  // single order. They come after the name and first names, so an order on one of those fields
  // replaces the key. An order that writes no field of this kind is skipped without failing the
  // creation.
  for (const TValeurOrdreImport& v : champs) {
    if (const TChampGenre* champ = v.Ordre != nullptr ? ChampDeOrdre(table->Genre(), v.Ordre) : nullptr)
      EcrireDansModele(&p, *champ, v.Valeur);
  }
  TResultatParCode* resultat = nullptr;
  const bool cree = CreerSurModeleGenre(table->Genre(), base_, "TOrdreCreerProfesseurSurModele", &p, &resultat, 0);
  dernierRefus_ = !cree && resultat != nullptr ? resultat->Message() : std::string();
  Liberer(resultat);
  return cree ? static_cast<std::int32_t>(NumeroCourantTable(table)) : 0;
}

std::string TCiblesImportBase::Empreinte(G genre, std::int32_t position) {
  if (base_ == nullptr || position <= 0) return {};
  if (genre == G::RelationMatiereMEF) {
    IServicesRelationsMatiereMEF* relations = Relations();
    return relations != nullptr ? relations->Empreinte(static_cast<std::uint32_t>(position)) : std::string();
  }
  TNetGenre* table = TableDe(base_, genre);
  if (table == nullptr || table->Curseur() == nullptr) return {};
  // The buffer has the exact memory size of the kind's record, as the read fills it as raw bytes.
  // The string may therefore hold zero bytes and must be compared whole, not as a C string.
  std::string octets(table->Genre().TailleMemoire, '\0');
  if (!TypeQo::LireArticle(table->Curseur(), static_cast<std::uint32_t>(position), octets.data())) return {};
  // Past the position and the ident, which say where the record is, not what it holds.
  return octets.size() > 8 ? octets.substr(8) : std::string();
}

void TCiblesImportBase::TrierListe(G genre) {
  // Without a sorter set, the request does nothing.
  if (trieur_) trieur_(genre);
}

IServicesRelationsMatiereMEF* TCiblesImportBase::Relations() const {
  // The services are looked up at each call and not kept, so installing or removing them takes
  // effect at once.
  return base_ != nullptr && base_->Contexte() != nullptr ? ServicesRelationsMatiereMEF(*base_->Contexte(), base_->GetNumero())
                                                          : nullptr;
}

std::int32_t TCiblesImportBase::CreerRelationMatiereMEF(std::int32_t matiere, std::int32_t mef) {
  IServicesRelationsMatiereMEF* relations = Relations();
  dernierRefus_.clear();
  // Missing services and invalid numbers both give 0 with an empty refusal; only a creation
  // refused by the services leaves a text in dernierRefus_.
  if (relations == nullptr || matiere <= 0 || mef <= 0) return 0;
  std::string refus;
  const std::uint32_t relation = relations->Creer(static_cast<std::uint32_t>(matiere), static_cast<std::uint32_t>(mef), refus);
  if (relation == 0) dernierRefus_ = refus;
  return static_cast<std::int32_t>(relation);
}

bool TCiblesImportBase::MarquerNouvelleRelationMatiereMEF(std::int32_t relation) {
  IServicesRelationsMatiereMEF* relations = Relations();
  return relations != nullptr && relation > 0 && relations->MarquerNouvelle(static_cast<std::uint32_t>(relation));
}

bool TCiblesImportBase::Fonctionnalite(std::string_view nom) {
  // Names joined by "+" ask for every one of them.
  for (std::size_t debut = 0;;) {
    const std::size_t plus = nom.find('+', debut);
    // For "A+B" the first pass takes "A" and the second "B". On the last name plus is npos, and
    // the oversized length is cut by substr to what remains.
    const std::string_view un = nom.substr(debut, plus - debut);
    // Each name may be granted by the local set or, failing that, by the outside source when one
    // is given. The first name granted by neither ends the test.
    if (!fonctionnalites_.contains(std::string(un)) && !(sourceFonctionnalites_ && sourceFonctionnalites_(un)))
      return false;
    if (plus == std::string_view::npos) return true;
    debut = plus + 1;
  }
}

void TCiblesImportBase::DefinirFonctionnalite(std::string_view nom, bool active) {
  if (active) {
    fonctionnalites_.insert(std::string(nom));
  } else {
    // Switching off only removes the local entry: Fonctionnalite still answers true if the outside
    // source grants the name.
    fonctionnalites_.erase(std::string(nom));
  }
}

bool TCiblesImportBase::GestionEleves() {
  TNetBaseZoK* base = BaseProduit();
  return base != nullptr && LireChamp<ChampGestionEleves>(base->Infos());
}

bool TCiblesImportBase::ActiverGestionEleves() {
  TNetBaseZoK* base = BaseProduit();
  // The activation callback is asked last, once the base is known to be usable, and without a
  // callback the answer is no.
  if (base == nullptr || base->Contexte() == nullptr || !activationEleves_ || !activationEleves_()) return false;
  // The base is made the current one for as long as this object lives, so it must be declared
  // before the setting is written.
  const TBaseCouranteTemporaire courante(base->Contexte(), base->GetNumero());
  // The setting is read back after the write, so true means that student management is really on
  // and not just that the order was accepted.
  return ReglageReussi(SetGestionEleves(*base->Contexte(), base->Infos(), true)) &&
         LireChamp<ChampGestionEleves>(base->Infos());
}

void TCiblesImportBase::EleveVierge(TypeEleve& fiche) {
  // Without a base the record passed in is left as it was, so the caller must not count on it
  // being cleared.
  if (base_ != nullptr) fiche = TEleve::Vierge(base_);
}

std::int32_t TCiblesImportBase::ChercherEleve(const TypeEleve& fiche, bool avecDate) {
  if (base_ == nullptr) return 0;
  using namespace eleve;
  // The accepted kinds of match are combined as bits. When the caller has no birth date to go by,
  // matching on names without the date is allowed as well; the other three are accepted in both
  // cases.
  const std::uint16_t masque = CorrespondantNomsEtDate | CorrespondantSansDate | CorrespondantSansPrenom |
                               (avecDate ? 0 : CorrespondantNomsSansDate);
  if (!ChercherCorrespondant(base_, fiche, masque, false)) return 0;
  return static_cast<std::int32_t>(NumeroCourantTable(TEleve::Table(base_)));
}

bool TCiblesImportBase::LireEleve(std::int32_t eleve, TypeEleve& fiche) {
  return base_ != nullptr && eleve > 0 && TEleve::LireArticle(base_, static_cast<std::uint32_t>(eleve), fiche);
}

std::int32_t TCiblesImportBase::CreerEleve(const TypeEleve& fiche) {
  dernierRefus_.clear();
  if (base_ == nullptr) return 0;
  TResultatParCode* resultat = nullptr;
  const bool cree = TEleve::CreerSurModele(base_, fiche, &resultat, 0);
  // As in Creer, the text is copied before the result that holds it is freed, and it is empty
  // after a success.
  dernierRefus_ = !cree && resultat != nullptr ? resultat->Message() : std::string();
  Liberer(resultat);
  return cree ? static_cast<std::int32_t>(NumeroCourantTable(TEleve::Table(base_))) : 0;
}

bool TCiblesImportBase::ModifierEleve(const TypeEleve& fiche) {
  if (base_ == nullptr) return false;
  TResultatParCode* resultat = nullptr;
  // There is no position argument: the record to change is the one that fiche itself designates,
  // so it should come from a record read earlier, for instance with LireEleve.
  const bool fait = TEleve::ModifierSurModele(base_, fiche, &resultat, 0);
  Liberer(resultat);
  return fait;
}

std::int32_t TCiblesImportBase::ClasseDEleve(std::int32_t eleve) {
  if (base_ == nullptr || eleve <= 0) return 0;
  return static_cast<std::int32_t>(TRelationRessourceEleve::ClasseDEleve(base_, static_cast<std::uint32_t>(eleve)));
}

bool TCiblesImportBase::AffecterEleveAClasse(std::int32_t classe, std::int32_t eleve) {
  if (base_ == nullptr || classe <= 0 || eleve <= 0) return false;
  return AffecterEleveARessource(base_, static_cast<std::uint32_t>(classe), static_cast<std::uint32_t>(eleve), 2, true);
}

std::vector<std::uint32_t> TCiblesImportBase::OptionsDEleve(std::int32_t eleve, std::uint8_t annee) {
  if (base_ == nullptr || eleve <= 0 || annee > 1) return {};
  // The year index becomes a bit mask: 0 gives 1 and 1 gives 2. Higher indexes were turned away
  // above, as only two years are handled.
  return TRelationMatiereEleve::RelationsDEleve(base_, static_cast<std::uint32_t>(eleve),
                                                static_cast<std::uint8_t>(1u << annee));
}

bool TCiblesImportBase::SupprimerOptions(const std::vector<std::uint32_t>& relations) {
  // An empty list gives false without running an order, so false does not always mean a refusal.
  if (base_ == nullptr || relations.empty()) return false;
  TResultatParCode* resultat = nullptr;
  const bool fait = SupprimerTableauDeRelationsMatiereEleve(base_, relations, &resultat, 0);
  Liberer(resultat);
  return fait;
}

bool TCiblesImportBase::AffecterOption(std::int32_t matiere, std::int32_t eleve, std::int32_t rang,
                                       std::uint8_t annee) {
  if (base_ == nullptr || matiere <= 0 || eleve <= 0) return false;
  TResultatParCode* resultat = nullptr;
  // The year is passed on as an index here, whereas OptionsDEleve turns it into a mask.
  const bool fait = CreerRelationMatiereEleve(base_, static_cast<std::uint32_t>(matiere),
                                              static_cast<std::uint32_t>(eleve), rang, annee, 0, &resultat, 0);
  Liberer(resultat);
  return fait;
}

std::int32_t TCiblesImportBase::ResponsablesDEleve(std::int32_t eleve, TypeResponsablesEleve* sortie) {
  if (base_ == nullptr || eleve <= 0) return 0;
  return static_cast<std::int32_t>(TResponsablesEleve::PourEleve(base_, static_cast<std::uint32_t>(eleve), sortie));
}

bool TCiblesImportBase::LireResponsable(std::int32_t responsable, TypeResponsable& sortie) {
  return base_ != nullptr && responsable > 0 &&
         TAccesResponsables::LireArticle(base_, static_cast<std::uint32_t>(responsable), sortie);
}

std::int32_t TCiblesImportBase::NombreElevesDeResponsable(std::int32_t responsable) {
  // A count of 0 covers both a guardian without students and an invalid number or base.
  if (base_ == nullptr || responsable <= 0) return 0;
  return static_cast<std::int32_t>(
      TResponsablesEleve::ElevesDeResponsable(base_, static_cast<std::uint32_t>(responsable)).size());
}

bool TCiblesImportBase::SupprimerResponsables(const std::vector<std::uint32_t>& responsables) {
  if (base_ == nullptr || responsables.empty()) return false;
  // The order takes its own kind of array, so the numbers are copied into one. It is owned by this
  // function and freed on return, after the order has run.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : responsables) (void)tableau->Ajouter(n);
  TResultatParCode* resultat = nullptr;
  const bool fait = SupprimerTableauDeResponsables(base_, tableau.get(), &resultat, 0);
  Liberer(resultat);
  return fait;
}

void TCiblesImportBase::ExecuterSansEcriture(const std::function<void()>& travail) {
  TNetBaseZoK* base = BaseProduit();
  if (base == nullptr) return;
  // The work runs for real inside a transaction without a journal and is then cancelled, so
  // travail can read the effects of its own changes before they are undone. Without a product base
  // travail is not called at all.
  TTransactionGardee transaction(base->DebuterTransactionSansJournal());
  travail();
  transaction.Annuler();
}

bool TCiblesImportBase::ExecuterEnTransaction(const std::function<void()>& travail) {
  TNetBaseZoK* base = BaseProduit();
  if (base == nullptr) return false;
  TTransactionGardee transaction(base->DebuterTransaction(false));
  travail();
  // travail returns nothing, so the transaction is validated even if some of its own orders were
  // refused. A null error means success; otherwise the error object is freed here and only false
  // is passed on. False also comes back when there is no product base, in which case travail did
  // not run.
  TErreur* erreur = transaction.Valider();
  const bool reussi = erreur == nullptr;
  Liberer(erreur);
  return reussi;
}

}  // namespace brevanor
