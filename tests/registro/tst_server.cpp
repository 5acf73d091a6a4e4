#include "registro/anagrafe.h"
#include "registro/connessione.h"
#include "registro/consultazione.h"
#include "registro/server.h"
#include "support/pgsandbox.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUrl>

// Against the private server that pg-sandbox.sh starts for these tests: its database, the
// teachers' role that owns it and the pupils' role, their passwords in PGPASSFILE.
class TestServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void leggi_data();
    void leggi();
    void prepara_data();
    void prepara();
    void lottoInviatoDueVolte();
    void dirittiDegliAlunni_data();
    void dirittiDegliAlunni();
    void guasti_data();
    void guasti();
    void connessioneCadutaEInterrotta();
    void consultazioneSuiDueRegistri_data();
    void consultazioneSuiDueRegistri();

private:
    IndirizzoServer indirizzo(const QString& ruolo) const;
    QString host_;
    QString database_;
};

namespace {

// Answers with every field set, and varied, as a class of PCs would send them.
QList<Risposta> risposte(int quante, int da = 0)
{
    const QUuid sessione = QUuid::createUuid(), alunno = QUuid::createUuid();
    const QDateTime inizio(QDate(2026, 12, 9), QTime(8, 30), QTimeZone::utc());
    QList<Risposta> lotto;
    for (int i = da; i < da + quante; ++i)
        lotto << Risposta{QUuid::createUuid(), sessione, i + 1, inizio.addMSecs(i * 1500),
                          QStringLiteral("aula2-pc%1").arg(i % 25), i % 3 ? alunno : QUuid(), i % 2, 1 + i % 12,
                          3 + i % 5, i % 4, 4 + i % 5, i % 4 != 0, 2.25 + i, Seguito(i % 4)};
    return lotto;
}

QStringList righe(QSqlDatabase db, const QString& istruzione)
{
    QSqlQuery q(db);
    if (!q.exec(istruzione))
        return {q.lastError().text()};
    QStringList tutte;
    while (q.next()) {
        QStringList campi;
        for (int i = 0; i < q.record().count(); ++i)
            campi << q.value(i).toString();
        tutte << campi.join(u'|');
    }
    return tutte;
}

// The server's tables as a reader of its catalogue sees them: columns, indexes and rights.
QStringList catalogo(QSqlDatabase db)
{
    return righe(db, QStringLiteral("SELECT table_name, column_name, data_type, column_default, is_nullable"
                                    " FROM information_schema.columns WHERE table_schema = current_schema()"
                                    " ORDER BY 1, 2")) +
           righe(db, QStringLiteral("SELECT indexdef FROM pg_indexes WHERE schemaname = current_schema()"
                                    " ORDER BY 1")) +
           righe(db, QStringLiteral("SELECT grantee, table_name, privilege_type FROM"
                                    " information_schema.role_table_grants WHERE table_schema = current_schema()"
                                    " AND grantee LIKE 'tarvello%' ORDER BY 1, 2, 3")) +
           righe(db, QStringLiteral("SELECT versione FROM versione_schema"));
}

Risposta lettaDalServer(QSqlDatabase db, const QUuid& id)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT sessione, esercizio, quando, pc, alunno, tipo, figura, n, m, dato, esatta,"
                             " secondi, seguito FROM risposte WHERE id = ?"));
    q.addBindValue(id.toString());
    if (!q.exec() || !q.next())
        return {};
    auto intero = [&q](int i) { return q.value(i).toInt(); };
    return Risposta{id, QUuid(q.value(0).toString()), intero(1), q.value(2).toDateTime().toUTC(),
                    q.value(3).toString(), QUuid(q.value(4).toString()), intero(5), intero(6), intero(7),
                    intero(8), intero(9), intero(10) == 1, q.value(11).toDouble(), Seguito(intero(12))};
}

} // namespace

void TestServer::initTestCase()
{
    PgSandbox sandbox;
    QVERIFY2(sandbox.leggi(), "no private server: run through ctest, whose fixture starts it");
    host_ = sandbox.host;
    database_ = sandbox.database;
}

// Every test begins with a database without tables.
void TestServer::init()
{
    ConnessioneServer insegnante(indirizzo(Server::RuoloInsegnanti));
    QVERIFY2(insegnante.apri(), qPrintable(insegnante.errore()));
    QSqlQuery q(insegnante.db());
    QVERIFY(q.exec(QStringLiteral("SET client_min_messages = warning")));
    QVERIFY2(q.exec(QStringLiteral("DROP TABLE IF EXISTS versione_schema, classi, alunni, sessioni, risposte,"
                                   " impostazioni, conti CASCADE")),
             qPrintable(q.lastError().text()));
}

IndirizzoServer TestServer::indirizzo(const QString& ruolo) const
{
    return {ruolo, host_, 5432, database_, {}};
}

void TestServer::leggi_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("letto"); // user|host|port|database|options, or "!" and a word of the refusal

    QTest::newRow("everything") << "postgresql://tarvello_alunni@registro.scuola.lan:5433/tarvello"
                                << "tarvello_alunni|registro.scuola.lan|5433|tarvello|";
    QTest::newRow("IPv6, short scheme") << "postgres://a@[fd00::1]/reg" << "a|fd00::1|5432|reg|";
    QTest::newRow("socket folder as host") << "postgresql://a@%2Frun%2Fpostgresql/reg" << "a|/run/postgresql|5432|reg|";
    QTest::newRow("socket folder as option") << "postgresql:///reg?host=/tmp/pg&port=5999" << "|/tmp/pg|5999|reg|";
    QTest::newRow("libpq option passed on") << "postgresql://a@srv/reg?sslmode=require" << "a|srv|5432|reg|sslmode=require";
    QTest::newRow("password in the user") << "postgresql://a:segreta@srv/reg" << "!password";
    QTest::newRow("password as option") << "postgresql://a@srv/reg?password=x" << "!password";
    QTest::newRow("no database") << "postgresql://a@srv:5432" << "!database";
    QTest::newRow("port out of range") << "postgresql://a@srv:70000/reg" << "!porta";
    QTest::newRow("option that breaks the line") << "postgresql://a@srv/reg?options=-c%20x" << "!opzione";
    QTest::newRow("a file, not a server") << "/home/maestra/registro.sqlite" << "!indirizzo";
}

void TestServer::leggi()
{
    QFETCH(QString, url);
    QFETCH(QString, letto);
    QString perche;
    const std::optional<IndirizzoServer> i = Server::leggi(url, &perche);
    QCOMPARE(Server::eIndirizzo(url), letto != QLatin1String("!indirizzo"));
    if (letto.startsWith(u'!')) {
        QVERIFY(!i);
        QVERIFY2(perche.contains(letto.mid(1)), qPrintable(perche));
    } else {
        QVERIFY2(i, qPrintable(perche));
        QCOMPARE(QStringList({i->utente, i->host, QString::number(i->porta), i->database, i->opzioni.join(u';')})
                     .join(u'|'),
                 letto);
    }
}

void TestServer::prepara_data()
{
    QTest::addColumn<QString>("prima"); // done by the teacher once the schema is ready; "-": no schema
    QTest::addColumn<Schema::Stato>("stato");

    QTest::newRow("an empty database") << QString() << Schema::Stato::Pronto;
    QTest::newRow("a newer program's register") << "UPDATE versione_schema SET versione = 99"
                                                << Schema::Stato::Futuro;
    QTest::newRow("another program's database") << "-" << Schema::Stato::Estraneo;
}

// Preparing again, as every teacher's window does, changes nothing on the server.
void TestServer::prepara()
{
    QFETCH(QString, prima);
    QFETCH(Schema::Stato, stato);
    ConnessioneServer insegnante(indirizzo(Server::RuoloInsegnanti));
    QSqlQuery q(insegnante.db());
    if (prima == QLatin1String("-")) {
        QVERIFY(insegnante.apri());
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE conti (id integer)")));
    } else {
        const Schema::Esito esito = Server::prepara(insegnante);
        QVERIFY2(esito.stato == Schema::Stato::Pronto, qPrintable(esito.messaggio));
        QCOMPARE(esito.versione, Schema::Versione);
        if (!prima.isEmpty())
            QVERIFY(q.exec(prima));
    }
    const QStringList catalogoPrima = catalogo(insegnante.db());
    const Schema::Esito esito = Server::prepara(insegnante);
    QCOMPARE(esito.stato, stato);
    QCOMPARE(catalogo(insegnante.db()), catalogoPrima);
    ConnessioneServer alunni(indirizzo(Server::RuoloAlunni));
    QVERIFY(alunni.apri());
    const int versione = stato == Schema::Stato::Futuro ? 99 : stato == Schema::Stato::Pronto ? Schema::Versione : 0;
    QCOMPARE(Server::versione(alunni.db()), versione);
}

// A batch whose reply was lost is sent again, whole or with new answers after it: the server
// keeps each answer once, with every field, and stamps it with its own time.
void TestServer::lottoInviatoDueVolte()
{
    ConnessioneServer insegnante(indirizzo(Server::RuoloInsegnanti));
    QCOMPARE(Server::prepara(insegnante).stato, Schema::Stato::Pronto);
    ConnessioneServer alunni(indirizzo(Server::RuoloAlunni));
    const QList<Risposta> lotto = risposte(450);

    Server::EsitoInvio esito = Server::inviaLotto(alunni, lotto);
    QVERIFY2(esito.errore.isEmpty(), qPrintable(esito.errore));
    QCOMPARE(esito.confermate, 450);
    QCOMPARE(esito.nuove, 450);
    esito = Server::inviaLotto(alunni, lotto);
    QCOMPARE(esito.confermate, 450);
    QCOMPARE(esito.nuove, 0);
    esito = Server::inviaLotto(alunni, lotto.mid(440) + risposte(5, 450));
    QCOMPARE(esito.confermate, 15);
    QCOMPARE(esito.nuove, 5);

    QCOMPARE(righe(insegnante.db(), QStringLiteral("SELECT count(*), count(DISTINCT id), count(ricevuta)"
                                                   " FROM risposte")),
             QStringList{QStringLiteral("455|455|455")});
    for (const Risposta& r : {lotto.at(0), lotto.at(1), lotto.at(449)})
        QCOMPARE(lettaDalServer(insegnante.db(), r.id), r);
}

void TestServer::dirittiDegliAlunni_data()
{
    QTest::addColumn<QString>("istruzione");
    QTest::addColumn<bool>("permessa");

    QTest::newRow("read the answers") << "SELECT count(*) FROM risposte" << false;
    QTest::newRow("change an answer") << "UPDATE risposte SET esatta = 1" << false;
    QTest::newRow("delete the answers") << "DELETE FROM risposte" << false;
    QTest::newRow("read the sessions") << "SELECT * FROM sessioni" << false;
    QTest::newRow("read the pupils") << "SELECT nome FROM alunni" << false;
    QTest::newRow("add a class") << "INSERT INTO classi VALUES (gen_random_uuid(), '3A')" << false;
    QTest::newRow("change the schema") << "DROP TABLE risposte" << false;
    QTest::newRow("add a session") << "INSERT INTO sessioni (id, pc, inizio) VALUES (gen_random_uuid(), 'pc1', now())"
                                   << true;
    QTest::newRow("read the schema's version") << "SELECT versione FROM versione_schema" << true;
}

// What a pupil's PC may do on the server with the only credential it holds.
void TestServer::dirittiDegliAlunni()
{
    QFETCH(QString, istruzione);
    QFETCH(bool, permessa);
    ConnessioneServer insegnante(indirizzo(Server::RuoloInsegnanti));
    QCOMPARE(Server::prepara(insegnante).stato, Schema::Stato::Pronto);
    ConnessioneServer alunni(indirizzo(Server::RuoloAlunni));
    QVERIFY(alunni.apri());
    QSqlQuery q(alunni.db());
    QCOMPARE(q.exec(istruzione), permessa);
    if (!permessa) {
        QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("42501"));
        QVERIFY(!Server::connessionePersa(q.lastError()));
    }
    // A refusal leaves the connection as it was: answers still go through.
    QCOMPARE(Server::inviaLotto(alunni, risposte(2)).nuove, 2);
}

void TestServer::guasti_data()
{
    QTest::addColumn<QString>("url"); // SOCKET: the private server's socket folder; EMPTY: one with no server
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("detto");

    QTest::newRow("wrong password") << "postgresql://tarvello_alunni@SOCKET/tarvello" << "sbagliata"
                                    << "password authentication failed";
    QTest::newRow("missing database") << "postgresql://tarvello_insegnanti@SOCKET/mancante" << ""
                                      << "does not exist";
    QTest::newRow("no server on the socket") << "postgresql://tarvello_alunni@EMPTY/tarvello" << ""
                                             << "No such file or directory";
    QTest::newRow("nobody on the port") << "postgresql://tarvello_alunni@127.0.0.1:1/tarvello" << ""
                                        << "Connection refused";
}

// A server that refuses or is not there is told at once, with the server's own reason, and
// nothing waits longer than the connection's time-out.
void TestServer::guasti()
{
    QFETCH(QString, url);
    QFETCH(QString, password);
    QFETCH(QString, detto);
    QTemporaryDir vuota;
    url.replace(QLatin1String("SOCKET"), QString::fromLatin1(QUrl::toPercentEncoding(host_)))
        .replace(QLatin1String("EMPTY"), QString::fromLatin1(QUrl::toPercentEncoding(vuota.path())));
    const std::optional<IndirizzoServer> dove = Server::leggi(url);
    QVERIFY(dove);

    QElapsedTimer tempo;
    tempo.start();
    ConnessioneServer connessione(*dove, password);
    QVERIFY(!connessione.apri());
    QVERIFY2(connessione.errore().contains(detto), qPrintable(connessione.errore()));
    const Server::EsitoInvio esito = Server::inviaLotto(connessione, risposte(3));
    QCOMPARE(esito.confermate, 0);
    QVERIFY(esito.errore.contains(detto));
    QVERIFY2(tempo.elapsed() < 8000, qPrintable(QString::number(tempo.elapsed())));
}

// The server ends the session between two batches: the next one opens the connection again
// and goes through. A statement that outlasts the time limit is stopped by the server.
void TestServer::connessioneCadutaEInterrotta()
{
    ConnessioneServer insegnante(indirizzo(Server::RuoloInsegnanti), {}, 300);
    QCOMPARE(Server::prepara(insegnante).stato, Schema::Stato::Pronto);
    QCOMPARE(Server::inviaLotto(insegnante, risposte(4)).nuove, 4);
    const QStringList pid = righe(insegnante.db(), QStringLiteral("SELECT pg_backend_pid()"));

    ConnessioneServer altra(indirizzo(Server::RuoloInsegnanti));
    QVERIFY(altra.apri());
    QCOMPARE(righe(altra.db(), QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid.value(0))),
             QStringList{QStringLiteral("true")});
    const Server::EsitoInvio esito = Server::inviaLotto(insegnante, risposte(6));
    QVERIFY2(esito.errore.isEmpty(), qPrintable(esito.errore));
    QCOMPARE(esito.nuove, 6);
    QVERIFY(righe(insegnante.db(), QStringLiteral("SELECT pg_backend_pid()")) != pid);

    QVERIFY(!insegnante.transazione([](QSqlDatabase db, QString* errore) {
        QSqlQuery q(db);
        const bool fatto = q.exec(QStringLiteral("SELECT pg_sleep(5)"));
        *errore = q.lastError().nativeErrorCode();
        return fatto;
    }));
    QCOMPARE(insegnante.errore(), QStringLiteral("57014"));
    QCOMPARE(righe(altra.db(), QStringLiteral("SELECT count(*) FROM risposte")), QStringList{QStringLiteral("10")});
}

void TestServer::consultazioneSuiDueRegistri_data()
{
    QTest::addColumn<QDate>("dal");
    QTest::addColumn<QDate>("al");
    const QDate primo(2026, 11, 30);
    QTest::newRow("the whole register") << QDate() << QDate();
    QTest::newRow("one day") << primo.addDays(1) << primo.addDays(1);
    QTest::newRow("from a day on") << primo.addDays(2) << QDate();
    QTest::newRow("up to a day") << QDate() << primo;
    QTest::newRow("days without answers") << QDate(2027, 1, 1) << QDate(2027, 1, 31);
}

// The teacher's queries read a file and the server alike: the same answers give the same
// figures, days and order, whatever the types of each (text or uuid, text or timestamptz).
void TestServer::consultazioneSuiDueRegistri()
{
    QFETCH(QDate, dal);
    QFETCH(QDate, al);
    QTemporaryDir cartella;
    Connessione file(cartella.filePath(QStringLiteral("registro.sqlite")));
    QCOMPARE(Schema::prepara(file.db()).stato, Schema::Stato::Pronto);
    ConnessioneServer server(indirizzo(Server::RuoloInsegnanti));
    QCOMPARE(Server::prepara(server).stato, Schema::Stato::Pronto);

    const QUuid classe = QUuid::createUuid(), sessione = QUuid::createUuid();
    const QList<Alunno> alunni{{QUuid::createUuid(), QStringLiteral("Zoe")}, {QUuid::createUuid(), QStringLiteral("anna")},
                               {QUuid::createUuid(), QStringLiteral("Luca")}};
    const QDateTime inizio(QDate(2026, 11, 30), QTime(7, 45), QTimeZone::utc());
    QList<QUuid> id(60);
    for (QUuid& u : id)
        u = QUuid::createUuid();
    for (QSqlDatabase db : {file.db(), server.db()}) {
        QSqlQuery q(db);
        QVERIFY(esegui(q, QStringLiteral("INSERT INTO classi (id, nome) VALUES (?, '3A')"), {testoId(classe)}));
        for (const Alunno& a : alunni)
            QVERIFY(esegui(q, QStringLiteral("INSERT INTO alunni (id, classe, nome) VALUES (?, ?, ?)"),
                           {testoId(a.id), testoId(classe), a.nome}));
        // Four days, two pupils, a first try wrong now and then; Luca never answers.
        for (int i = 0; i < 60; ++i) {
            const QString errore = QStringLiteral("answer %1").arg(i);
            QVERIFY2(esegui(q,
                            QStringLiteral("INSERT INTO risposte (id, sessione, esercizio, quando, pc, alunno, tipo,"
                                           " figura, n, m, dato, esatta, secondi, seguito)"
                                           " VALUES (?, ?, ?, ?, 'pc1', ?, 0, 3, 4, 1, 5, ?, ?, ?)"),
                            {testoId(id[i]), testoId(sessione), i / 3 + 1,
                             testoIstante(inizio.addSecs(i * 5400)), testoId(alunni[i % 2].id), i % 3 ? 1 : 0,
                             1.5 + i % 7, i % 4}),
                     qPrintable(errore));
        }
    }
    // The server orders by its own time: here the PCs' clocks were right. Its times come in
    // the session's zone, which a school's server may have set to anything.
    QSqlQuery q(server.db());
    QVERIFY(q.exec(QStringLiteral("UPDATE risposte SET ricevuta = quando")));
    QVERIFY(q.exec(QStringLiteral("SET TIME ZONE 'Asia/Kolkata'")));

    const auto riepilogo = [&](QSqlDatabase db) {
        QStringList righe;
        for (const Consultazione::Riepilogo& r : Consultazione::riepilogo(db, classe, dal, al))
            righe << QStringLiteral("%1 %2 %3/%4 %5 %6 %7 %8 %9")
                         .arg(r.nome)
                         .arg(r.esercizi)
                         .arg(r.esatte)
                         .arg(r.errate)
                         .arg(r.primaProva)
                         .arg(r.aiuti)
                         .arg(r.interventi)
                         .arg(r.medianaSecondi)
                         .arg(r.ultimoGiorno.toString(Qt::ISODate));
        for (const Alunno& a : alunni)
            for (const Consultazione::Giorno& g : Consultazione::giorni(db, a.id, dal, al))
                righe << QStringLiteral("%1 %2 %3/%4 %5")
                             .arg(a.nome, g.giorno.toString(Qt::ISODate))
                             .arg(g.esatte)
                             .arg(g.errate)
                             .arg(g.medianaSecondi);
        QList<Risposta> tutte;
        righe << QString::number(Consultazione::perOgniRisposta(db, classe, dal, al,
                                                                 [&](const Risposta& r) { tutte << r; }));
        return std::pair{righe, tutte};
    };
    const auto [sulFile, risposteDelFile] = riepilogo(file.db());
    const auto [sulServer, risposteDelServer] = riepilogo(server.db());
    QCOMPARE(sulServer, sulFile);
    QCOMPARE(risposteDelServer, risposteDelFile);
    QVERIFY(sulFile.first().startsWith(QLatin1String("anna")));
}

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
